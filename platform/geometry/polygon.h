#pragma once

#include <span>
#include <vector>

#include "platform/core/vec2.h"

// The axis-aligned box around a set of points.
struct Bounds {
    Vec2 min;
    Vec2 max;
};

// A closed outline in the plane. Points may be given in either winding; they are stored
// counter-clockwise so that every consumer (splitter, triangulation, physics) can rely on the
// interior being on the left of each edge. The outline is implicitly closed: the last point
// connects back to the first.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Vec2> points);

    const std::vector<Vec2>& points() const { return points_; }
    size_t size() const { return points_.size(); }
    Vec2 operator[](size_t index) const { return points_[index]; }

    // Twice the signed area of the triangle (a, b, c): positive when a -> b -> c turns left. In
    // double, so that the sign holds for the small, nearly straight corners a cut makes.
    static double Turn(Vec2 a, Vec2 b, Vec2 c);
    // Positive for counter-clockwise outlines, negative for clockwise ones.
    static float SignedArea(std::span<const Vec2> points);
    float Area() const;
    float Perimeter() const;
    // The centre of mass of the enclosed area; the mean of the points when there is no area.
    Vec2 Centroid() const;
    Bounds GetBounds() const;

    // At least three distinct points, non-zero area, and no edge touching or crossing another
    // edge except where neighbouring edges share their corner.
    bool IsSimple() const;
    // Every corner turns left (no reflex and no straight corners).
    bool IsConvex() const;
    // For a convex polygon: the smallest distance across it, how thin it is at its thinnest.
    float Width() const;
    // Even-odd rule; a point exactly on the outline may go either way.
    bool Contains(Vec2 point) const;

    // Merges points closer than `mergeDistance` and drops points that lie within `flatDistance`
    // of the line through their neighbours. The result may have fewer than three points when
    // the outline was degenerate.
    Polygon Cleaned(float mergeDistance, float flatDistance) const;

private:
    std::vector<Vec2> points_;
};
