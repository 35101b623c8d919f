/*
 * Measures, tests and simplifies closed outlines, with Turn as the shared primitive behind area,
 * corner, crossing and line-distance checks. The constructor settles the winding once, and
 * IsConvex and Width depend on that because they read positive values as the interior side. Walks
 * over the edges include the closing one from the last point back to the first. Cleaned edits a
 * copy and sends it through the constructor again, leaving the original untouched.
 */
#include "platform/geometry/polygon.h"

#include <algorithm>
#include <cmath>

namespace {

// Each comparison yields 0 or 1, so the result is exactly -1, 0 or 1 and two signs can be compared
// with !=.
int Sign(double value) {
    return (value > 0.0) - (value < 0.0);
}

// Whether `p`, known to be collinear with segment (a, b), lies within its bounding box.
bool WithinBox(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Closed segments: touching at an end point counts as intersecting.
bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const int abc = Sign(Polygon::Turn(a, b, c));
    const int abd = Sign(Polygon::Turn(a, b, d));
    const int cda = Sign(Polygon::Turn(c, d, a));
    const int cdb = Sign(Polygon::Turn(c, d, b));
    // Each segment's ends differ in side as seen from the other's line. A zero counts as a side of
    // its own, so a T-junction is caught here: (0,0)-(2,0) against (1,0)-(1,1) gives 0 and 1, then
    // 1 and -1.
    if (abc != abd && cda != cdb) {
        return true;
    }
    // What remains is mostly collinear segments, where all four signs are 0. All four ends are
    // tested because one segment may lie wholly inside the other.
    return (abc == 0 && WithinBox(a, b, c)) || (abd == 0 && WithinBox(a, b, d)) ||
           (cda == 0 && WithinBox(c, d, a)) || (cdb == 0 && WithinBox(c, d, b));
}

float DistanceToLine(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
    const Vec2 direction = lineEnd - lineStart;
    const float length = direction.Length();
    if (length == 0.0f) {
        // The outline runs out to `point` and straight back: a spike with no width.
        return 0.0f;
    }
    // Turn is twice the triangle's area, which is base times height, so dividing by the base
    // leaves the height. For the line (0,0)-(4,0) and the point (1,3) that is 12 / 4 = 3.
    return std::abs(static_cast<float>(Polygon::Turn(lineStart, lineEnd, point))) / length;
}

}  // namespace

Polygon::Polygon(std::vector<Vec2> points) : points_(std::move(points)) {
    // Reversing changes the indices, so they may not match the order the caller passed in. An
    // outline with zero area keeps its given order.
    if (SignedArea(points_) < 0.0f) {
        std::reverse(points_.begin(), points_.end());
    }
}

double Polygon::Turn(Vec2 a, Vec2 b, Vec2 c) {
    // The coordinates are widened before subtracting, so the differences are not rounded to float
    // first.
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

float Polygon::SignedArea(std::span<const Vec2> points) {
    // Relative to the first point, so that outlines far from the origin keep their precision.
    double twiceArea = 0.0;
    // A fan of triangles from point 0; those outside a concave outline come out negative and
    // cancel the excess. With fewer than three points the loop does not run and the area is 0.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        twiceArea += Turn(points[0], points[i], points[i + 1]);
    }
    return static_cast<float>(twiceArea * 0.5);
}

float Polygon::Area() const {
    return std::abs(SignedArea(points_));
}

float Polygon::Perimeter() const {
    float perimeter = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        // Two points count their distance twice, there and back.
        perimeter += Distance(points_[i], points_[(i + 1) % points_.size()]);
    }
    return perimeter;
}

Vec2 Polygon::Centroid() const {
    if (points_.empty()) {
        return {};
    }
    const Vec2 origin = points_[0];
    double twiceArea = 0.0;
    double x = 0.0;
    double y = 0.0;
    for (size_t i = 1; i + 1 < points_.size(); ++i) {
        const Vec2 b = points_[i] - origin;
        const Vec2 c = points_[i + 1] - origin;
        // Twice the signed area of the fan triangle. Its centroid relative to the origin is (b +
        // c) / 3; the division by 3 waits until the end. For (0,0), (3,0), (0,3) the weight is 9
        // and x is 27, giving 27 / (3 * 9) = 1.
        const double weight = static_cast<double>(b.x) * c.y - static_cast<double>(b.y) * c.x;
        twiceArea += weight;
        x += weight * (static_cast<double>(b.x) + c.x);
        y += weight * (static_cast<double>(b.y) + c.y);
    }
    // Also reached with one or two points, and keeps the division below from dividing by zero.
    if (twiceArea == 0.0) {
        Vec2 sum;
        for (Vec2 point : points_) {
            sum += point;
        }
        return sum / static_cast<float>(points_.size());
    }
    return origin +
           Vec2{static_cast<float>(x / (3.0 * twiceArea)), static_cast<float>(y / (3.0 * twiceArea))};
}

Bounds Polygon::GetBounds() const {
    if (points_.empty()) {
        return {};
    }
    // Starting from a real point keeps the coordinate origin out of the box.
    Bounds bounds{points_[0], points_[0]};
    for (Vec2 point : points_) {
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

bool Polygon::IsSimple() const {
    const size_t count = points_.size();
    if (count < 3 || SignedArea(points_) == 0.0f) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // Every pair is compared, not just neighbours, so an outline that pinches itself at one
        // point is rejected too.
        for (size_t j = i + 1; j < count; ++j) {
            if (points_[i] == points_[j]) {
                return false;
            }
        }
    }
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = points_[i];
        const Vec2 b = points_[(i + 1) % count];
        const Vec2 c = points_[(i + 2) % count];
        // Neighbouring edges meet at b; they must not fold back over each other.
        if (Turn(a, b, c) == 0.0 && Dot(b - a, c - b) < 0.0f) {
            return false;
        }
        // Edge i + 1 shares corner b, so the search starts one further. Edge 0 also shares its
        // start with the last edge, which is the pair skipped below.
        for (size_t j = i + 2; j < count; ++j) {
            if (i == 0 && j == count - 1) {
                continue;
            }
            if (SegmentsIntersect(a, b, points_[j], points_[(j + 1) % count])) {
                return false;
            }
        }
    }
    return true;
}

bool Polygon::IsConvex() const {
    const size_t count = points_.size();
    if (count < 3) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // A repeated point makes a zero turn and therefore fails as well.
        if (Turn(points_[i], points_[(i + 1) % count], points_[(i + 2) % count]) <= 0.0) {
            return false;
        }
    }
    return true;
}

bool Polygon::Contains(Vec2 point) const {
    bool inside = false;
    // j trails i by one, starting at the last point to cover the closing edge. With no points j
    // wraps to a huge value, but the body never runs.
    for (size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        const Vec2 a = points_[i];
        const Vec2 b = points_[j];
        // Counts crossings of a ray towards positive x. Using > for both ends counts a corner at
        // the ray's height consistently and excludes horizontal edges, so the division never has a
        // zero divisor.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

Polygon Polygon::Cleaned(float mergeDistance, float flatDistance) const {
    std::vector<Vec2> kept = points_;
    // Removing a point changes what its neighbours are measured against, so sweep until stable.
    bool removed = true;
    while (removed && kept.size() >= 3) {
        removed = false;
        size_t i = 0;
        while (i < kept.size() && kept.size() >= 3) {
            const size_t count = kept.size();
            const Vec2 previous = kept[(i + count - 1) % count];
            const Vec2 next = kept[(i + 1) % count];
            // Of two close points the earlier one goes and the later one stays. The comparisons
            // are strict, so a distance of 0 switches that test off.
            if (Distance(kept[i], next) < mergeDistance ||
                DistanceToLine(kept[i], previous, next) < flatDistance) {
                // i stays put because the following point has moved into this slot.
                kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            } else {
                ++i;
            }
        }
    }
    return Polygon(std::move(kept));
}

float Polygon::Width() const {
    if (points_.empty()) {
        return 0.0f;
    }
    float width = INFINITY;
    for (size_t i = 0; i < points_.size(); ++i) {
        const Vec2 a = points_[i];
        const Vec2 edge = points_[(i + 1) % points_.size()] - a;
        const float length = edge.Length();
        if (length == 0.0f) {
            // An edge without length has no direction to measure across.
            return 0.0f;
        }
        float farthest = 0.0f;
        for (Vec2 point : points_) {
            // Height above this edge on the interior side. A convex outline is thinnest across one
            // of its edges: a 4 by 1 rectangle yields 1 and 4, so its width is 1.
            farthest = std::max(farthest, Cross(edge, point - a) / length);
        }
        width = std::min(width, farthest);
    }
    return width;
}
