#pragma once

#include <vector>

#include "platform/core/vec2.h"

// A path through way points, walked at an even speed: a fraction of the way is the same share of its
// length. A curved path runs smoothly through every way point (Catmull-Rom), drawn as `resolution` straight
// pieces between two way points; a closed path comes back to the first point.
class PathMotion {
public:
    enum class Shape { Straight, Curved };

    static constexpr int DEFAULT_RESOLUTION = 10;

    PathMotion(const std::vector<Vec2>& wayPoints, bool closed, Shape shape = Shape::Straight,
               int resolution = DEFAULT_RESOLUTION);

    float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    // The point `fraction` (0..1, held at the ends) of the way along; the origin for a path without points.
    Vec2 PointAt(float fraction) const;

private:
    std::vector<Vec2> points_;
    std::vector<float> distances_;
};
