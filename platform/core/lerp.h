#pragma once

#include <algorithm>

#include "platform/core/vec2.h"

// The point `t` of the way from `from` to `to`, running on past either end for `t` outside 0..1. Eased
// motions take a fixed share of the remaining way every frame.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

// As Lerp with `t` held to 0..1, landing on `to` itself at the end: from + (to - from) would miss it by a
// rounding step, and a tween must finish exactly where it was sent.
constexpr float LerpClamped(float from, float to, float t) {
    return t >= 1.0f ? to : Lerp(from, to, std::max(t, 0.0f));
}
