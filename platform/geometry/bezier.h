#pragma once

#include "platform/core/vec2.h"

// The point at `t` (0 to 1) of the quadratic curve from `a` to `o` pulled towards `b`.
inline Vec2 QuadraticBezier(float t, Vec2 a, Vec2 b, Vec2 o) {
    const float u = 1.0f - t;
    return a * (u * u) + b * (2.0f * u * t) + o * (t * t);
}
