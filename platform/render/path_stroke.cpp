/*
 * Builds a closed band of triangles around an outline. The points are taken to the world and
 * cleared of repeats, then each one gives an outer and an inner vertex along its mitre, and
 * neighbouring pairs are joined into two triangles, the last pair with the first.
 */
#include "platform/render/path_stroke.h"

#include <algorithm>
#include <vector>

#include "platform/geometry/polygon.h"
#include "platform/render/draw_list.h"

namespace {

// Compared with squared lengths, so points closer than 0.001 world units count as one.
constexpr float SAME_POINT = 1e-6f;
// The most a mitre may stretch a band, as a multiple of its width.
constexpr float MITRE_LIMIT = 4.0f;

std::vector<Vec2> DistinctWorldPoints(std::span<const Vec2> outline, const Affine2& toWorld) {
    std::vector<Vec2> points;
    points.reserve(outline.size());
    for (Vec2 local : outline) {
        const Vec2 point = toWorld.Apply(local);
        if (points.empty() || (point - points.back()).LengthSquared() > SAME_POINT) {
            points.push_back(point);
        }
    }
    // An outline that repeats its first point at the end would otherwise leave a closing edge
    // without direction.
    while (points.size() > 1 && (points.front() - points.back()).LengthSquared() <= SAME_POINT) {
        points.pop_back();
    }
    return points;
}

// The outward normal of the edge from a to b, for an outline winding counter-clockwise when `ccw`.
Vec2 OutwardNormal(Vec2 a, Vec2 b, bool ccw) {
    const Vec2 direction = (b - a).Normalized();
    return ccw ? Vec2{direction.y, -direction.x} : Vec2{-direction.y, direction.x};
}

Vec2 Mitre(Vec2 before, Vec2 after) {
    const Vec2 sum = before + after;
    // The edges double back on themselves, so their normals cancel and give no direction to
    // normalize.
    if (sum.LengthSquared() < SAME_POINT) {
        return before;
    }
    const Vec2 mitre = sum.Normalized();
    // Lengthening keeps the band's width along both edges: a right angle has a dot product of
    // 0.707 and a factor of 1.41.
    return mitre * (1.0f / std::max(Dot(mitre, before), 1.0f / MITRE_LIMIT));
}

}  // namespace

void StrokeClosedPath(DrawList& list, std::span<const Vec2> outline, const Affine2& toWorld, float inside,
                      float outside, Color color) {
    const std::vector<Vec2> points = DistinctWorldPoints(outline, toWorld);
    const size_t count = points.size();
    if (count < 2) {
        return;
    }
    const bool ccw = Polygon::SignedArea(points) >= 0.0f;
    int first = -1;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 previous = points[(i + count - 1) % count];
        const Vec2 next = points[(i + 1) % count];
        const Vec2 mitre =
            Mitre(OutwardNormal(previous, points[i], ccw), OutwardNormal(points[i], next, ccw));
        const int outer = list.Vertex(points[i] + mitre * outside, color);
        list.Vertex(points[i] - mitre * inside, color);
        if (first < 0) {
            first = outer;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        // Vertices alternate outer and inner, so point i has its outer one at first + 2i and its
        // inner one right after.
        const int outer = first + static_cast<int>(2 * i);
        const int nextOuter = first + static_cast<int>(2 * ((i + 1) % count));
        list.Triangle(outer, nextOuter, nextOuter + 1);
        list.Triangle(outer, nextOuter + 1, outer + 1);
    }
}
