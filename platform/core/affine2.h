#pragma once

#include <cmath>

#include "platform/core/vec2.h"

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty (columns (a, b) and (c, d)).
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Scale, then rotate counter-clockwise by `degrees`, then translate.
    static Affine2 FromTRS(Vec2 translation, float degrees, Vec2 scale) {
        const float radians = degrees * 3.14159265358979f / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y,
                cosine * scale.y, translation.x,  translation.y};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    // this ∘ other: applies `other` first.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Affine2 Inverse() const {
        const float det = a * d - b * c;
        if (det == 0.0f) {
            return {};
        }
        const float inv = 1.0f / det;
        const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    Vec2 Translation() const { return {tx, ty}; }
    // Rotation of the first axis, in degrees.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
    // Length of each axis; the second is negative when the map mirrors.
    Vec2 Scale() const {
        const float sx = std::sqrt(a * a + b * b);
        const float sy = (a * d - b * c) / (sx == 0.0f ? 1.0f : sx);
        return {sx, sy};
    }
};
