#pragma once

#include <vector>

#include "platform/core/vec2.h"
#include "platform/geometry/polygon.h"

// Where a straight segment cuts through a polygon: the polygon's outline with the crossing points
// inserted, and the chords, the stretches of the segment that run through the interior from one
// outline point to the next.
//
// Only chords the segment covers from end to end are kept: a swipe that stops inside a block
// leaves the stretch it stops in uncut, so a swipe that ends inside without crossing the outline
// twice cuts nothing. A segment that runs along an edge or touches a corner from outside has no
// chord there. Points within tolerance() of the segment's line count as lying on it, so a segment
// through a corner never leaves a sliver edge behind.
class SegmentCut {
public:
    struct Chord {
        // Indices into outline().
        int from = 0;
        int to = 0;
    };

    SegmentCut(const Polygon& polygon, Vec2 a, Vec2 b);

    const std::vector<Vec2>& outline() const { return outline_; }
    const std::vector<Chord>& chords() const { return chords_; }
    // Distance below which a point counts as on the segment's line, in the polygon's units:
    // 10 µm, or a few float steps of the largest coordinate when that is coarser.
    float tolerance() const { return tolerance_; }

private:
    std::vector<Vec2> outline_;
    std::vector<Chord> chords_;
    float tolerance_ = 0.0f;
};
