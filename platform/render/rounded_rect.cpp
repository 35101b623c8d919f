#include "platform/render/rounded_rect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/draw_list.h"

namespace {
// Segments per quarter circle: smooth at interface sizes, cheap on the software renderer.
constexpr int CORNER_SEGMENTS = 6;
constexpr float HALF_PI = 1.57079632679f;

// The box's outline, counter-clockwise from the right end of its top edge.
std::vector<Vec2> Outline(Vec2 min, Vec2 max, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const Vec2 corners[4] = {{max.x - radius, max.y - radius},
                             {min.x + radius, max.y - radius},
                             {min.x + radius, min.y + radius},
                             {max.x - radius, min.y + radius}};
    std::vector<Vec2> points;
    points.reserve(4 * (CORNER_SEGMENTS + 1));
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= CORNER_SEGMENTS; ++step) {
            const float angle =
                HALF_PI * (static_cast<float>(corner) + static_cast<float>(step) / CORNER_SEGMENTS);
            points.push_back(corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return points;
}

// Keeps the part of the convex polygon where `inside` holds; `cross` finds where an edge leaves it.
template <class Inside, class Cross>
std::vector<Vec2> ClipBy(const std::vector<Vec2>& polygon, Inside inside, Cross cross) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        if (inside(from)) {
            kept.push_back(from);
        }
        if (inside(from) != inside(to)) {
            kept.push_back(cross(from, to));
        }
    }
    return kept;
}

Vec2 AtX(Vec2 from, Vec2 to, float x) {
    const float t = (x - from.x) / (to.x - from.x);
    return {x, from.y + (to.y - from.y) * t};
}

Vec2 AtY(Vec2 from, Vec2 to, float y) {
    const float t = (y - from.y) / (to.y - from.y);
    return {from.x + (to.x - from.x) * t, y};
}

}  // namespace

void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const Vec2 centre = (min + max) * 0.5f;
    const int middle = list.Vertex(centre, color);
    const Vec2 corners[4] = {{max.x - radius, max.y - radius},
                             {min.x + radius, max.y - radius},
                             {min.x + radius, min.y + radius},
                             {max.x - radius, min.y + radius}};
    int first = -1;
    int previous = -1;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= CORNER_SEGMENTS; ++step) {
            const float angle =
                HALF_PI * (static_cast<float>(corner) + static_cast<float>(step) / CORNER_SEGMENTS);
            const Vec2 point = corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
            const int current = list.Vertex(point, color);
            if (previous >= 0) {
                list.Triangle(middle, previous, current);
            } else {
                first = current;
            }
            previous = current;
        }
    }
    list.Triangle(middle, previous, first);
}

void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color, Vec2 clipMin,
                    Vec2 clipMax) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    std::vector<Vec2> shape = Outline(min, max, radius);
    shape = ClipBy(
        shape, [&](Vec2 p) { return p.x >= clipMin.x; },
        [&](Vec2 a, Vec2 b) { return AtX(a, b, clipMin.x); });
    shape = ClipBy(
        shape, [&](Vec2 p) { return p.x <= clipMax.x; },
        [&](Vec2 a, Vec2 b) { return AtX(a, b, clipMax.x); });
    shape = ClipBy(
        shape, [&](Vec2 p) { return p.y >= clipMin.y; },
        [&](Vec2 a, Vec2 b) { return AtY(a, b, clipMin.y); });
    shape = ClipBy(
        shape, [&](Vec2 p) { return p.y <= clipMax.y; },
        [&](Vec2 a, Vec2 b) { return AtY(a, b, clipMax.y); });
    if (shape.size() < 3) {
        return;
    }
    const int first = list.Vertex(shape[0], color);
    int previous = list.Vertex(shape[1], color);
    for (size_t i = 2; i < shape.size(); ++i) {
        const int current = list.Vertex(shape[i], color);
        list.Triangle(first, previous, current);
        previous = current;
    }
}
