#pragma once

#include <algorithm>

#include "platform/core/vec2.h"

// An axis-aligned area of the canvas, from its bottom left corner to its top right one.
struct UIRect {
    Vec2 min;
    Vec2 max;

    constexpr bool operator==(const UIRect&) const = default;

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const UIRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    UIRect Intersection(const UIRect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};
