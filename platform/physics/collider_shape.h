#pragma once

#include <vector>

#include "platform/core/vec2.h"

// One convex piece of a collider in its node's local space, before the node's scale is applied.
struct ColliderShape {
    enum class Kind { Circle, Polygon, Segment };

    Kind kind = Kind::Polygon;
    // Polygon: a convex outline, counter-clockwise. Segment: its two ends.
    std::vector<Vec2> points;
    // Circle only.
    Vec2 center;
    // The circle's radius; for polygons and segments the extra rounding around the outline.
    float radius = 0.0f;
};
