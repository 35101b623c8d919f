#pragma once

#include <cmath>
#include <vector>

#include "platform/geometry/polygon.h"

// Outlines the slicer tests share, in metres, sized like the game's blocks.
namespace shapes {

inline Polygon Box(float left, float bottom, float right, float top) {
    return Polygon({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// 3 x 3, open at the top: arms x in [0, 1] and [2, 3] rise from a base y in [0, 1]. Area 7.
inline Polygon U() {
    return Polygon({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
}

// Reflex corner at (1, 1). Area 3.
inline Polygon L() {
    return Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
}

// A base y in [0, 1] under `teeth` unit-wide teeth up to y = 3, with unit gaps between them.
// Area 4 * teeth - 1.
inline Polygon Comb(int teeth) {
    const float width = static_cast<float>(2 * teeth - 1);
    std::vector<Vec2> points{{0, 0}, {width, 0}};
    for (int k = teeth - 1; k >= 0; --k) {
        const float x = static_cast<float>(2 * k);
        points.insert(points.end(), {{x + 1, 3}, {x, 3}});
        if (k > 0) {
            points.insert(points.end(), {{x, 1}, {x - 1, 1}});
        }
    }
    return Polygon(std::move(points));
}

inline Polygon Star(int tips, float outer, float inner) {
    std::vector<Vec2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        const float angle = 3.14159265f * static_cast<float>(i) / static_cast<float>(tips);
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Polygon(std::move(points));
}

inline Polygon Regular(int corners, float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Polygon(std::move(points));
}

inline float TotalArea(const std::vector<Polygon>& polygons) {
    double total = 0.0;
    for (const Polygon& polygon : polygons) {
        total += polygon.Area();
    }
    return static_cast<float>(total);
}

}  // namespace shapes
