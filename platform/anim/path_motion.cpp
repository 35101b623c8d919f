/*
 * Turns way points into a chain of straight pieces and finds points on it by distance. The
 * constructor fills points_, either sampled from a spline or copied, and then distances_ with the
 * running length at each point. PointAt searches distances_, so equal steps of the fraction cover
 * equal lengths however unevenly the points lie.
 */
#include "platform/anim/path_motion.h"

#include <algorithm>

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the way between, so neighbouring pieces
// meet.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

std::vector<Vec2> Curved(const std::vector<Vec2>& points, bool closed, int resolution) {
    const size_t count = points.size();
    // Four points make three pieces when open and four when closed, the last leading back to the
    // first.
    const size_t pieces = closed ? count : count - 1;
    const auto at = [&points, count, closed](long index) {
        if (closed) {
            // In C++ the remainder of a negative number is not positive, so the count is added
            // before the second one: index -1 of 4 points becomes 3.
            return points[static_cast<size_t>((index % static_cast<long>(count) + static_cast<long>(count)) %
                                              static_cast<long>(count))];
        }
        // An open path has no neighbour beyond its ends, so the end point is used again.
        return points[static_cast<size_t>(std::clamp(index, 0L, static_cast<long>(count) - 1))];
    };
    std::vector<Vec2> samples{points.front()};
    for (size_t piece = 0; piece < pieces; ++piece) {
        const long i = static_cast<long>(piece);
        // Starts at 1 because the piece's first point is already in the list; step 0 would store
        // it twice.
        for (int step = 1; step <= resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            samples.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    return samples;
}

}  // namespace

PathMotion::PathMotion(const std::vector<Vec2>& wayPoints, bool closed, Shape shape, int resolution) {
    if (wayPoints.size() >= 2 && shape == Shape::Curved) {
        points_ = Curved(wayPoints, closed, std::max(1, resolution));
    } else {
        points_ = wayPoints;
        if (closed && points_.size() >= 2) {
            points_.push_back(points_.front());
        }
    }
    float total = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        // Points (0, 0), (3, 4) and (3, 10) give the distances 0, 5 and 11.
        total += i == 0 ? 0.0f : Distance(points_[i - 1], points_[i]);
        distances_.push_back(total);
    }
}

Vec2 PathMotion::PointAt(float fraction) const {
    if (points_.empty()) {
        return {};
    }
    const float along = std::clamp(fraction, 0.0f, 1.0f) * Length();
    // Finds the first point farther along than the target, which also steps over points that
    // coincide. With those distances and a target of 8, i is 2 and t is (8 - 5) / 6 = 0.5, giving
    // (3, 7).
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), along);
    if (after == distances_.end()) {
        return points_.back();
    }
    const size_t i = static_cast<size_t>(after - distances_.begin());
    if (i == 0) {
        return points_.front();
    }
    const float span = distances_[i] - distances_[i - 1];
    const float t = span > 0.0f ? (along - distances_[i - 1]) / span : 1.0f;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * t;
}
