#pragma once

#include "platform/core/vec2.h"

// The point `share` of the way from `from` to `to`; eased motions take a fixed share every frame.
constexpr float Lerp(float from, float to, float share) {
    return from + (to - from) * share;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}
