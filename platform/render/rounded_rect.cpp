#include "platform/render/rounded_rect.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <vector>

#include "platform/render/draw_list.h"

namespace {
// Segments per quarter circle: smooth at interface sizes, cheap on the software renderer.
constexpr int CORNER_SEGMENTS = 6;
constexpr float HALF_PI = 1.57079632679f;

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

// The box cut into the pieces every variant draws: three upright bands (top, middle, bottom) and the
// centres of the four corner circles, counter-clockwise from the top right.
struct Pieces {
    float radius;
    std::array<std::pair<Vec2, Vec2>, 3> bands;
    std::array<Vec2, 4> corners;
};

Pieces Cut(Vec2 min, Vec2 max, float radius) {
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    return {radius,
            {{{{min.x, min.y + radius}, {max.x, max.y - radius}},
              {{min.x + radius, max.y - radius}, {max.x - radius, max.y}},
              {{min.x + radius, min.y}, {max.x - radius, min.y + radius}}}},
            {{{max.x - radius, max.y - radius},
              {min.x + radius, max.y - radius},
              {min.x + radius, min.y + radius},
              {max.x - radius, min.y + radius}}}};
}

// An upright rectangle from `low` to `high`, nothing when it is empty.
void AddBand(DrawList& list, Vec2 low, Vec2 high, Color color) {
    if (high.x > low.x && high.y > low.y) {
        const Vec2 corners[4] = {{low.x, high.y}, high, {high.x, low.y}, low};
        list.Quad(corners, color);
    }
}

// Corner `corner`'s quarter circle about `centre`: the centre, then the arc.
std::vector<Vec2> Sector(int corner, Vec2 centre, float radius) {
    std::vector<Vec2> sector{centre};
    for (int step = 0; step <= CORNER_SEGMENTS; ++step) {
        const float angle = HALF_PI * (static_cast<float>(corner) + static_cast<float>(step) / CORNER_SEGMENTS);
        sector.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return sector;
}

// A convex polygon as a fan from its first point.
void AddFan(DrawList& list, const std::vector<Vec2>& polygon, Color color) {
    if (polygon.size() < 3) {
        return;
    }
    const int first = list.Vertex(polygon[0], color);
    int previous = list.Vertex(polygon[1], color);
    for (size_t i = 2; i < polygon.size(); ++i) {
        const int current = list.Vertex(polygon[i], color);
        list.Triangle(first, previous, current);
        previous = current;
    }
}

}  // namespace

// Three upright bands and a fan in each corner. Every triangle stays within its own small box, and a band's
// two triangles make an upright rectangle, which the software renderer fills as such.
void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    const Pieces pieces = Cut(min, max, radius);
    for (const auto& [low, high] : pieces.bands) {
        AddBand(list, low, high, color);
    }
    for (int corner = 0; pieces.radius > 0.0f && corner < 4; ++corner) {
        AddFan(list, Sector(corner, pieces.corners[static_cast<size_t>(corner)], pieces.radius), color);
    }
}

// The same pieces, each cut to the clip: the bands stay upright rectangles and only the corners that cross
// the clip's edge become small clipped fans.
void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color, Vec2 clipMin,
                    Vec2 clipMax) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    const Pieces pieces = Cut(min, max, radius);
    for (const auto& [low, high] : pieces.bands) {
        AddBand(list, {std::max(low.x, clipMin.x), std::max(low.y, clipMin.y)},
                {std::min(high.x, clipMax.x), std::min(high.y, clipMax.y)}, color);
    }
    for (int corner = 0; pieces.radius > 0.0f && corner < 4; ++corner) {
        std::vector<Vec2> sector = Sector(corner, pieces.corners[static_cast<size_t>(corner)], pieces.radius);
        sector = ClipBy(
            sector, [&](Vec2 p) { return p.x >= clipMin.x; },
            [&](Vec2 a, Vec2 b) { return AtX(a, b, clipMin.x); });
        sector = ClipBy(
            sector, [&](Vec2 p) { return p.x <= clipMax.x; },
            [&](Vec2 a, Vec2 b) { return AtX(a, b, clipMax.x); });
        sector = ClipBy(
            sector, [&](Vec2 p) { return p.y >= clipMin.y; },
            [&](Vec2 a, Vec2 b) { return AtY(a, b, clipMin.y); });
        sector = ClipBy(
            sector, [&](Vec2 p) { return p.y <= clipMax.y; },
            [&](Vec2 a, Vec2 b) { return AtY(a, b, clipMax.y); });
        AddFan(list, sector, color);
    }
}
