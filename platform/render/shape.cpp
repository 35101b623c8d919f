/*
 * Builds shapes as functions from a point to a signed distance, each paired with a bounding box.
 * The factories make the basic forms; the operators and transforms capture copies of their
 * operands and wrap them, so a combined shape is a tree that is walked again for each point asked.
 * Boxes are worked out once, when the shape is built, and the union uses them to skip operands
 * that are too far away. Polygons, stars and regular polygons share one path, which finds the side
 * by winding number and the distance by the nearest edge.
 */
#include "platform/render/shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float DEGREES = std::numbers::pi_v<float> / 180.0f;

Shape::Bounds Around(Vec2 centre, Vec2 halfSize) {
    return {centre - halfSize, centre + halfSize};
}

Shape::Bounds Expanded(const Shape::Bounds& bounds, float amount) {
    return {bounds.min - Vec2{amount, amount}, bounds.max + Vec2{amount, amount}};
}

// Projects the point onto the line and clamps to the segment's ends. For (3, 4) and a segment from
// (0, 0) to (2, 0), 6 / 4 clamps to 1, so the nearest point is (2, 0) and the result 1 + 16 = 17.
// A segment of no length counts as its first point, which avoids dividing by zero.
float SegmentDistanceSquared(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    const float lengthSquared = edge.LengthSquared();
    const float along =
        lengthSquared > 0.0f ? std::clamp(Dot(point - from, edge) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (point - (from + edge * along)).LengthSquared();
}

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    return std::sqrt(SegmentDistanceSquared(point, from, to));
}

// Zero anywhere inside the box. For a box from (0, 0) to (2, 2), the point (5, 6) gives dx 3, dy 4
// and distance 5.
float BoxDistance(Vec2 point, const Shape::Bounds& box) {
    const float dx = std::max({box.min.x - point.x, 0.0f, point.x - box.max.x});
    const float dy = std::max({box.min.y - point.y, 0.0f, point.y - box.max.y});
    return std::sqrt(dx * dx + dy * dy);
}

// Sum of the signed crossings of a ray from `point` towards +x.
int Winding(const std::vector<Vec2>& points, Vec2 point) {
    int winding = 0;
    // Starting j at the last point includes the edge that closes the outline.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[j];
        const Vec2 b = points[i];
        const float side = Cross(b - a, point - a);
        // One end of the edge is tested with <= and the other with >, so a ray through a shared
        // corner counts it once, not twice or not at all.
        if (a.y <= point.y && b.y > point.y && side > 0.0f) {
            ++winding;
        } else if (a.y > point.y && b.y <= point.y && side < 0.0f) {
            --winding;
        }
    }
    return winding;
}

// The strict comparisons mean that segments which merely touch, or lie on one line, do not count
// as crossing.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    return d1 * d2 < 0.0f && d3 * d4 < 0.0f;
}

bool CrossesItself(const std::vector<Vec2>& points) {
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // Edges next to each other share a point and are skipped; the first and last edge are
        // neighbours too, hence the test below.
        for (size_t k = i + 2; k < n; ++k) {
            if (i == 0 && k == n - 1) {
                continue;
            }
            if (SegmentsCross(points[i], points[(i + 1) % n], points[k], points[(k + 1) % n])) {
                return true;
            }
        }
    }
    return false;
}

// Every edge of a simple outline, or of any outline under the even-odd rule, separates inside from outside,
// so the nearest edge gives the distance.
float EdgeDistance(const std::vector<Vec2>& points, Vec2 point) {
    float nearest = INFINITY;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        nearest = std::min(nearest, SegmentDistanceSquared(point, points[j], points[i]));
    }
    return std::sqrt(nearest);
}

// Under the nonzero rule an outline that crosses itself has edges running through its inside (the middle of
// a pentagram); only edges with the outside just beyond them count for a point inside.
float BoundaryDistanceInside(const std::vector<Vec2>& points, Vec2 point) {
    float nearest = INFINITY;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 edge = points[i] - points[j];
        // Repeated points make an edge of no length, which would divide by zero below.
        if (edge.LengthSquared() == 0.0f) {
            continue;
        }
        const float along = std::clamp(Dot(point - points[j], edge) / edge.LengthSquared(), 0.0f, 1.0f);
        const Vec2 closest = points[j] + edge * along;
        const float distance = (closest - point).Length();
        // Winding walks the whole outline, so it is asked just for edges that could improve the
        // result.
        if (distance >= nearest) {
            continue;
        }
        // Steps 0.01 units past the edge, away from the point. A winding of zero there means the
        // edge borders the outside; otherwise it runs through the inside and is ignored.
        const Vec2 beyond = closest + (closest - point).Normalized() * 0.01f;
        if (Winding(points, beyond) == 0) {
            nearest = distance;
        }
    }
    return nearest;
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return (p - centre).Length() - radius; }, Around(centre, {radius, radius})};
}

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    // Close to the true distance near the edge, which is all the anti-aliasing needs.
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                // k0 is 1 on the edge, and k1 scales the result back to units of length. With
                // radii (4, 2) and a point 6 to the right of the centre, k0 is 1.5, k1 is 0.375
                // and the result 1.5 * 0.5 / 0.375 = 2. At the centre k1 is zero, so the shorter
                // radius is used instead.
                const float k0 = Vec2{q.x / radii.x, q.y / radii.y}.Length();
                const float k1 = Vec2{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)}.Length();
                return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
            },
            Around(centre, radii)};
}

Shape Shape::Box(Vec2 min, Vec2 max, float cornerRadius) {
    const Vec2 centre = (min + max) * 0.5f;
    const Vec2 half = (max - min) * 0.5f;
    // A corner cannot be rounder than half the shorter side: 5 on a 10 by 4 box becomes 2. The
    // clamp needs min to be no greater than max on both axes.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return {[=](Vec2 p) {
                // The absolute values fold the four corners into one, and q is measured from the
                // centre of that corner's circle. At the centre of a 10 by 4 box with radius 1, q
                // is (-4, -1), nothing is outside, and the result is -1 - 1 = -2, the distance to
                // the long sides.
                const Vec2 q{std::abs(p.x - centre.x) - half.x + radius,
                             std::abs(p.y - centre.y) - half.y + radius};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            {min, max}};
}

Shape Shape::Capsule(Vec2 from, Vec2 to, float width) {
    const float half = width * 0.5f;
    const Bounds bounds{{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half},
                        {std::max(from.x, to.x) + half, std::max(from.y, to.y) + half}};
    return {[=](Vec2 p) { return SegmentDistance(p, from, to) - half; }, bounds};
}

// The bounds cover the full circle whatever the sweep. The end angle must not be less than the
// start, or just the two end caps remain.
Shape Shape::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    const float half = width * 0.5f;
    const float sweep = toDegrees - fromDegrees;
    const Vec2 start =
        centre + Vec2{std::cos(fromDegrees * DEGREES), std::sin(fromDegrees * DEGREES)} * radius;
    const Vec2 end = centre + Vec2{std::cos(toDegrees * DEGREES), std::sin(toDegrees * DEGREES)} * radius;
    return {[=](Vec2 p) {
                const Vec2 q = p - centre;
                // Angle past the start, from 0 up to 360. Adding 720 keeps the value from going
                // negative for starts up to 540, since fmod keeps the sign. For an arc from 350 to
                // 370, a point at 5 degrees gives 375, then 15, which is within the sweep of 20.
                const float angle = std::fmod(std::atan2(q.y, q.x) / DEGREES - fromDegrees + 720.0f, 360.0f);
                if (sweep >= 360.0f || angle <= sweep) {
                    return std::abs(q.Length() - radius) - half;
                }
                return std::min((p - start).Length(), (p - end).Length()) - half;
            },
            Around(centre, {radius + half, radius + half})};
}

Shape Shape::Polygon(std::vector<Vec2> points, FillRule rule) {
    if (points.size() < 3) {
        return {[](Vec2) { return INFINITY; }, {}};
    }
    Bounds bounds{points.front(), points.front()};
    for (Vec2 point : points) {
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    // The check compares pairs of edges, so it runs once here rather than for each point. It must
    // also come before the points are moved into the function below.
    const bool crossed = rule == FillRule::NonZero && CrossesItself(points);
    return {[points = std::move(points), rule, crossed](Vec2 p) {
                const int winding = Winding(points, p);
                // Winding can be negative and -1 % 2 is -1, so the test is against zero, not one.
                // The middle of a pentagram has winding 2 or -2: inside for NonZero, outside for
                // EvenOdd.
                const bool inside = rule == FillRule::EvenOdd ? winding % 2 != 0 : winding != 0;
                if (!inside) {
                    return EdgeDistance(points, p);
                }
                return -(crossed ? BoundaryDistanceInside(points, p) : EdgeDistance(points, p));
            },
            bounds};
}

// Tips and valleys alternate at half steps: five points give tips at -90 and -18 degrees with a
// valley at -54. Fewer than two points leave too few corners, and Polygon makes an empty shape.
Shape Shape::Star(Vec2 centre, float radius, float innerRatio, int points, float rotationDegrees) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i) {
        const float angle =
            (rotationDegrees - 90.0f + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * DEGREES;
        const float reach = i % 2 == 0 ? radius : radius * innerRatio;
        outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * reach);
    }
    return Polygon(std::move(outline));
}

// The radius reaches to the corners, not to the middle of the sides.
Shape Shape::RegularPolygon(Vec2 centre, float radius, int sides, float rotationDegrees) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        const float angle =
            (rotationDegrees - 90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * DEGREES;
        outline.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return Polygon(std::move(outline));
}

Shape Shape::operator|(const Shape& other) const {
    const Bounds bounds{
        {std::min(bounds_.min.x, other.bounds_.min.x), std::min(bounds_.min.y, other.bounds_.min.y)},
        {std::max(bounds_.max.x, other.bounds_.max.x), std::max(bounds_.max.y, other.bounds_.max.y)}};
    // Nothing of `b` is nearer than its box, so far from the box it need not be asked.
    return {[a = *this, b = other](Vec2 p) {
                const float nearA = a(p);
                const float nearestB = BoxDistance(p, b.bounds());
                // The box distance is zero inside the box and says nothing about depth there, so b
                // is then asked. With a at -1 and b at -3, skipping b would give -1 instead of -3.
                return nearestB > 0.0f && nearestB >= nearA ? nearA : std::min(nearA, b(p));
            },
            bounds};
}

// Operands whose boxes lie apart give bounds with min beyond max on some axis.
Shape Shape::operator&(const Shape& other) const {
    const Bounds bounds{
        {std::max(bounds_.min.x, other.bounds_.min.x), std::max(bounds_.min.y, other.bounds_.min.y)},
        {std::min(bounds_.max.x, other.bounds_.max.x), std::min(bounds_.max.y, other.bounds_.max.y)}};
    return {[a = *this, b = other](Vec2 p) { return std::max(a(p), b(p)); }, bounds};
}

// Negating the distance turns the other shape inside out. Removing area cannot enlarge this shape,
// so its bounds still hold.
Shape Shape::operator-(const Shape& other) const {
    return {[a = *this, b = other](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

Shape Shape::Outline(float width) const {
    const float half = width * 0.5f;
    // For a circle of radius 10 and a width of 2, a point 10.5 from the centre gives 0.5 - 1 =
    // -0.5, inside the band. Half of the band lies beyond the old edge, so the bounds grow by that
    // much.
    return {[a = *this, half](Vec2 p) { return std::abs(a(p)) - half; }, Expanded(bounds_, half)};
}

Shape Shape::Grown(float amount) const {
    // Shrinking keeps the old bounds, which are larger than needed but still hold the shape.
    return {[a = *this, amount](Vec2 p) { return a(p) - amount; }, Expanded(bounds_, std::max(amount, 0.0f))};
}

Shape Shape::Moved(Vec2 offset) const {
    // The shape stays put and the point is moved back, so the distance keeps its value.
    return {[a = *this, offset](Vec2 p) { return a(p - offset); },
            {bounds_.min + offset, bounds_.max + offset}};
}

// The point is turned the opposite way before the inner shape is asked. The new bounds enclose the
// turned corners of the old box, not the shape itself, so they can be loose: a 10 by 10 box turned
// by 45 degrees gets bounds about 14.1 wide, even around a circle.
Shape Shape::Rotated(Vec2 pivot, float degrees) const {
    Bounds bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (Vec2 corner :
         {bounds_.min, Vec2{bounds_.max.x, bounds_.min.y}, bounds_.max, Vec2{bounds_.min.x, bounds_.max.y}}) {
        const Vec2 turned = pivot + Rotate(corner - pivot, degrees);
        bounds.min = {std::min(bounds.min.x, turned.x), std::min(bounds.min.y, turned.y)};
        bounds.max = {std::max(bounds.max.x, turned.x), std::max(bounds.max.y, turned.y)};
    }
    return {[a = *this, pivot, degrees](Vec2 p) { return a(pivot + Rotate(p - pivot, -degrees)); }, bounds};
}
