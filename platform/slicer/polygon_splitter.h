#pragma once

#include <vector>

#include "platform/core/vec2.h"
#include "platform/geometry/polygon.h"
#include "platform/slicer/piece_limits.h"

// What one cut made of a polygon. Both lists are empty when the segment did not cut it; their
// areas together make up the whole polygon when it did.
struct SplitResult {
    // Simple, counter-clockwise pieces fit to become bodies.
    std::vector<Polygon> pieces;
    // Pieces the cut made that are too small or too thin for the physics engine. A caller
    // counts the cut when at least one proper piece exists and drops these.
    std::vector<Polygon> rejected;

    bool WasCut() const { return !pieces.empty() || !rejected.empty(); }
};

// Cuts a simple polygon, convex or concave, along a finite segment. The polygon splits along
// every chord the segment crosses in full (see SegmentCut), so a segment across both arms of a
// U gives three pieces and one that stops inside the second arm gives two.
class PolygonSplitter {
public:
    explicit PolygonSplitter(PieceLimits limits = {});

    SplitResult Split(const Polygon& polygon, Vec2 a, Vec2 b) const;

private:
    PieceLimits limits_;
};
