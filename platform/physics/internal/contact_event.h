#pragma once

#include <vector>

#include "platform/core/vec2.h"
#include "platform/physics/collision2d.h"
#include "platform/scene/object.h"

// A contact between two colliders, as recorded during a step and delivered after it. The colliders are held
// by id so a collider destroyed in the meantime is noticed instead of touched.
struct ContactEvent {
    bool enter = true;
    bool trigger = false;
    ObjectId colliderA;
    ObjectId colliderB;
    // B's body velocity minus A's.
    Vec2 relativeVelocity;
    // Points with their normals pointing from A to B.
    std::vector<ContactPoint2D> points;
};
