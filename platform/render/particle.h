#pragma once

#include "platform/core/color.h"
#include "platform/core/vec2.h"

// One live particle, in the system's simulation space. `size` and `color` are the values it was born
// with; the size and colour over lifetime scale them when it is drawn. Game code may rewrite any field
// (a spark effect turns each particle along its velocity).
struct Particle {
    Vec2 position;
    Vec2 velocity;
    // Degrees, counter-clockwise.
    float rotation = 0.0f;
    // Degrees per second, from the rotation over lifetime.
    float angularVelocity = 0.0f;
    Vec2 size{1.0f, 1.0f};
    Color color;
    // Seconds it lives in all, and seconds it has left.
    float lifetime = 1.0f;
    float remaining = 1.0f;

    // 0 at birth, 1 at death.
    float NormalizedAge() const { return lifetime > 0.0f ? 1.0f - remaining / lifetime : 1.0f; }
};
