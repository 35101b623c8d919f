#pragma once

// How a collider's surface behaves in contact: friction and bounciness (0 = no bounce, 1 = keeps its
// speed). Two touching colliders combine as the square root of the product of their frictions and the
// larger of their bouncinesses.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;

    bool operator==(const PhysicsMaterial2D&) const = default;
};
