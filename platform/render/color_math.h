#pragma once

#include "platform/core/color.h"

// Component-wise colour arithmetic for renderers that blend colours along a line or over a lifetime.
constexpr Color LerpColor(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

constexpr Color MultiplyColor(Color first, Color second) {
    return {first.r * second.r, first.g * second.g, first.b * second.b, first.a * second.a};
}
