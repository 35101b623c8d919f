#include "platform/render/rounded_rect.h"

#include <algorithm>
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

}  // namespace

// Three upright bands and a fan in each corner. Every triangle stays within its own small box, and a band's
// two triangles make an upright rectangle, which the software renderer fills as such instead of testing
// every pixel of a large triangle's bounds.
void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const auto band = [&](Vec2 low, Vec2 high) {
        if (high.x > low.x && high.y > low.y) {
            const Vec2 corners[4] = {{low.x, high.y}, high, {high.x, low.y}, low};
            list.Quad(corners, color);
        }
    };
    band({min.x, min.y + radius}, {max.x, max.y - radius});
    band({min.x + radius, max.y - radius}, {max.x - radius, max.y});
    band({min.x + radius, min.y}, {max.x - radius, min.y + radius});
    if (radius <= 0.0f) {
        return;
    }
    const Vec2 corners[4] = {{max.x - radius, max.y - radius},
                             {min.x + radius, max.y - radius},
                             {min.x + radius, min.y + radius},
                             {max.x - radius, min.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const int middle = list.Vertex(corners[corner], color);
        int previous = -1;
        for (int step = 0; step <= CORNER_SEGMENTS; ++step) {
            const float angle =
                HALF_PI * (static_cast<float>(corner) + static_cast<float>(step) / CORNER_SEGMENTS);
            const int current = list.Vertex(corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius, color);
            if (previous >= 0) {
                list.Triangle(middle, previous, current);
            }
            previous = current;
        }
    }
}

// The same pieces as above, each cut to the clip: the bands stay upright rectangles and only the corners
// that cross the clip's edge become small clipped fans.
void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color, Vec2 clipMin,
                    Vec2 clipMax) {
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const auto band = [&](Vec2 low, Vec2 high) {
        low = {std::max(low.x, clipMin.x), std::max(low.y, clipMin.y)};
        high = {std::min(high.x, clipMax.x), std::min(high.y, clipMax.y)};
        if (high.x > low.x && high.y > low.y) {
            const Vec2 corners[4] = {{low.x, high.y}, high, {high.x, low.y}, low};
            list.Quad(corners, color);
        }
    };
    band({min.x, min.y + radius}, {max.x, max.y - radius});
    band({min.x + radius, max.y - radius}, {max.x - radius, max.y});
    band({min.x + radius, min.y}, {max.x - radius, min.y + radius});
    if (radius <= 0.0f) {
        return;
    }
    const Vec2 corners[4] = {{max.x - radius, max.y - radius},
                             {min.x + radius, max.y - radius},
                             {min.x + radius, min.y + radius},
                             {max.x - radius, min.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        std::vector<Vec2> sector{corners[corner]};
        for (int step = 0; step <= CORNER_SEGMENTS; ++step) {
            const float angle =
                HALF_PI * (static_cast<float>(corner) + static_cast<float>(step) / CORNER_SEGMENTS);
            sector.push_back(corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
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
        if (sector.size() < 3) {
            continue;
        }
        const int first = list.Vertex(sector[0], color);
        int previous = list.Vertex(sector[1], color);
        for (size_t i = 2; i < sector.size(); ++i) {
            const int current = list.Vertex(sector[i], color);
            list.Triangle(first, previous, current);
            previous = current;
        }
    }
}

void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color, TextureId corner) {
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (corner == 0 || radius <= 0.0f) {
        AddRoundedRect(list, min, max, radius, color);
        return;
    }
    if (max.x <= min.x || max.y <= min.y) {
        return;
    }
    const auto band = [&](Vec2 low, Vec2 high) {
        if (high.x > low.x && high.y > low.y) {
            const Vec2 corners[4] = {{low.x, high.y}, high, {high.x, low.y}, low};
            list.Quad(corners, color);
        }
    };
    band({min.x, min.y + radius}, {max.x, max.y - radius});
    band({min.x + radius, max.y - radius}, {max.x - radius, max.y});
    band({min.x + radius, min.y}, {max.x - radius, min.y + radius});
    const DrawList::Batch resume = list.current();
    list.Begin(resume.key, corner, resume.blend);
    // Each corner shows the matching quarter of the disc; v runs down the picture while y runs up.
    const auto quarter = [&](Vec2 low, Vec2 high, Vec2 uvLow, Vec2 uvHigh) {
        const Vec2 corners[4] = {{low.x, high.y}, high, {high.x, low.y}, low};
        list.Quad(corners, color, {uvLow.x, uvLow.y}, {uvHigh.x, uvHigh.y});
    };
    quarter({max.x - radius, max.y - radius}, max, {0.5f, 0.0f}, {1.0f, 0.5f});
    quarter({min.x, max.y - radius}, {min.x + radius, max.y}, {0.0f, 0.0f}, {0.5f, 0.5f});
    quarter(min, {min.x + radius, min.y + radius}, {0.0f, 0.5f}, {0.5f, 1.0f});
    quarter({max.x - radius, min.y}, {max.x, min.y + radius}, {0.5f, 0.5f}, {1.0f, 1.0f});
    list.Begin(resume.key, resume.texture, resume.blend);
}
