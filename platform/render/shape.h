#pragma once

#include <functional>
#include <vector>

#include "platform/core/vec2.h"

// An area of the plane given by its signed distance: negative inside, positive outside, in the units the
// shape was made in. Shapes combine and move freely; the painter turns the distance into anti-aliased
// coverage, so every edge comes out smooth whatever the combination.
class Shape {
public:
    // Axis-aligned box that holds every point with a distance below zero.
    struct Bounds {
        Vec2 min;
        Vec2 max;
    };
    enum class FillRule { NonZero, EvenOdd };

    using Distance = std::function<float(Vec2)>;
    Shape(Distance distance, Bounds bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Box(Vec2 min, Vec2 max, float cornerRadius = 0.0f);
    // A line segment with round caps, `width` across.
    static Shape Capsule(Vec2 from, Vec2 to, float width);
    // A stroke of `width` with round caps along a circle, from one angle to the other in degrees; angles
    // run from +x towards +y, which is clockwise on screen where y points down.
    static Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
    // Any closed outline, convex or not, even crossing itself; fewer than three points make an empty shape.
    static Shape Polygon(std::vector<Vec2> points, FillRule rule = FillRule::NonZero);
    // `points` spikes, the first pointing up; the valleys sit at `innerRatio` of the radius.
    static Shape Star(Vec2 centre, float radius, float innerRatio, int points, float rotationDegrees = 0.0f);
    static Shape RegularPolygon(Vec2 centre, float radius, int sides, float rotationDegrees = 0.0f);

    float operator()(Vec2 point) const { return distance_(point); }
    const Bounds& bounds() const { return bounds_; }

    Shape operator|(const Shape& other) const;  // union
    Shape operator&(const Shape& other) const;  // intersection
    Shape operator-(const Shape& other) const;  // this without other
    // The band of `width` centred on the edge.
    Shape Outline(float width) const;
    // Grown outwards by `amount` (shrunk when negative); corners round off.
    Shape Grown(float amount) const;
    Shape Moved(Vec2 offset) const;
    // Turned like Rotate turns a vector: from +x towards +y, clockwise on screen.
    Shape Rotated(Vec2 pivot, float degrees) const;

private:
    Distance distance_;
    Bounds bounds_;
};
