#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "platform/core/vec2.h"

class Collider2D;

// Conversions between our types and Box2D's. Box2D works in radians; our interface in degrees.
inline constexpr float DEGREES_PER_RADIAN = 57.295779513082320876798f;

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}
inline float ToRadians(float degrees) {
    return degrees / DEGREES_PER_RADIAN;
}
inline float ToDegrees(float radians) {
    return radians * DEGREES_PER_RADIAN;
}

// Every fixture carries the collider it was made for.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

inline uintptr_t UserPointer(const void* object) {
    return reinterpret_cast<uintptr_t>(object);
}
