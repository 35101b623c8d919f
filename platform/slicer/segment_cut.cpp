#include "platform/slicer/segment_cut.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr float MIN_TOLERANCE = 1e-5f;
constexpr float RELATIVE_TOLERANCE = 8.0f * FLT_EPSILON;

// A point of the outline, placed relative to the segment's line: `along` from the segment's start,
// `side` left (+1) or right (-1) of it, or 0 on it.
struct OutlinePoint {
    Vec2 position;
    double along = 0.0;
    int side = 0;
};

// Consecutive outline points on the line. The outline crosses the line there when it arrives
// from one side and leaves to the other; otherwise it only touches it.
struct Run {
    double minAlong = 0.0;
    double maxAlong = 0.0;
    bool crosses = false;
};

float Magnitude(const std::vector<Vec2>& points, Vec2 a, Vec2 b) {
    float magnitude = std::max({std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)});
    for (Vec2 point : points) {
        magnitude = std::max({magnitude, std::abs(point.x), std::abs(point.y)});
    }
    return magnitude;
}

std::vector<OutlinePoint> PlaceOutline(const std::vector<Vec2>& points, Vec2 a, Vec2 direction,
                                       double tolerance) {
    const size_t count = points.size();
    std::vector<double> distances(count);
    std::vector<OutlinePoint> placed(count);
    for (size_t i = 0; i < count; ++i) {
        const double dx = static_cast<double>(points[i].x) - a.x;
        const double dy = static_cast<double>(points[i].y) - a.y;
        distances[i] = direction.x * dy - direction.y * dx;
        const int side = distances[i] > tolerance ? 1 : (distances[i] < -tolerance ? -1 : 0);
        placed[i] = {points[i], direction.x * dx + direction.y * dy, side};
    }
    std::vector<OutlinePoint> outline;
    outline.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const size_t j = (i + 1) % count;
        outline.push_back(placed[i]);
        if (placed[i].side * placed[j].side < 0) {
            // Both ends are clearly off the line, so this division is well conditioned even when
            // the edge meets the line at a shallow angle.
            const double fraction = distances[i] / (distances[i] - distances[j]);
            const Vec2 edge = points[j] - points[i];
            outline.push_back({points[i] + edge * static_cast<float>(fraction),
                               placed[i].along + (placed[j].along - placed[i].along) * fraction, 0});
        }
    }
    return outline;
}

std::vector<Run> FindRuns(const std::vector<OutlinePoint>& outline) {
    const size_t count = outline.size();
    const auto start =
        std::find_if(outline.begin(), outline.end(), [](const OutlinePoint& p) { return p.side != 0; });
    std::vector<Run> runs;
    if (start == outline.end()) {
        return runs;
    }
    // Walking from a point off the line keeps every run in one piece.
    const size_t first = static_cast<size_t>(start - outline.begin());
    for (size_t step = 1; step < count; ++step) {
        const size_t i = (first + step) % count;
        const size_t previous = (i + count - 1) % count;
        if (outline[i].side != 0 || outline[previous].side == 0) {
            continue;
        }
        Run run{outline[i].along, outline[i].along, false};
        size_t k = i;
        while (outline[k].side == 0) {
            run.minAlong = std::min(run.minAlong, outline[k].along);
            run.maxAlong = std::max(run.maxAlong, outline[k].along);
            k = (k + 1) % count;
        }
        run.crosses = outline[previous].side != outline[k].side;
        runs.push_back(run);
    }
    return runs;
}

// Whether the open stretch of the line around `along` lies inside the outline: the outline must
// cross the line an odd number of times before it. A stretch covered by a run is an edge.
bool IsInterior(const std::vector<Run>& runs, double along) {
    int crossings = 0;
    for (const Run& run : runs) {
        if (run.minAlong < along && along < run.maxAlong) {
            return false;
        }
        if (run.crosses && run.maxAlong < along) {
            ++crossings;
        }
    }
    return crossings % 2 == 1;
}

}  // namespace

SegmentCut::SegmentCut(const Polygon& polygon, Vec2 a, Vec2 b) {
    const std::vector<Vec2>& points = polygon.points();
    tolerance_ = std::max(MIN_TOLERANCE, RELATIVE_TOLERANCE * Magnitude(points, a, b));
    const float length = Distance(a, b);
    if (points.size() < 3 || length <= tolerance_) {
        outline_ = points;
        return;
    }
    const std::vector<OutlinePoint> outline = PlaceOutline(points, a, (b - a) / length, tolerance_);
    outline_.reserve(outline.size());
    std::vector<int> onLine;
    for (size_t i = 0; i < outline.size(); ++i) {
        outline_.push_back(outline[i].position);
        if (outline[i].side == 0) {
            onLine.push_back(static_cast<int>(i));
        }
    }
    std::sort(onLine.begin(), onLine.end(),
              [&](int l, int r) { return outline[l].along < outline[r].along; });
    const std::vector<Run> runs = FindRuns(outline);
    for (size_t k = 0; k + 1 < onLine.size(); ++k) {
        const OutlinePoint& from = outline[onLine[k]];
        const OutlinePoint& to = outline[onLine[k + 1]];
        const bool coveredBySegment = from.along >= -tolerance_ && to.along <= length + tolerance_;
        if (coveredBySegment && to.along - from.along > tolerance_ &&
            IsInterior(runs, (from.along + to.along) * 0.5)) {
            chords_.push_back({onLine[k], onLine[k + 1]});
        }
    }
}
