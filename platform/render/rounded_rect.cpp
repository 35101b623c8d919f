#include "platform/render/rounded_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_list.h"

namespace {
// Segments per quarter circle: smooth at interface sizes, cheap on the software renderer.
constexpr int CORNER_SEGMENTS = 6;
constexpr float HALF_PI = 1.57079632679f;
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
