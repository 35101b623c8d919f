#pragma once

#include "platform/core/vec2.h"

class Collider2D;
class Rigidbody2D;

// The first collider a ray met. Reads false when the ray hit nothing; the pointers are valid for the
// current frame only.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    // The surface normal at the hit, pointing out of the collider.
    Vec2 normal;
    // Share of the cast length at the hit, 0 to 1.
    float fraction = 0.0f;
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};
