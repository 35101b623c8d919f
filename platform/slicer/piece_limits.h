#pragma once

#include "platform/geometry/polygon.h"

// The smallest piece a cut may turn into a body, in metres. Box2D keeps shapes apart by a skin of
// 0.01 m (twice its linear slop of 0.005 m); a piece that is mostly skin jitters, tunnels and,
// at the limit, has no hull at all. Pieces that small are also only a few pixels on a phone,
// where blocks are 0.3 to 5 m across. With both defaults the smallest square that passes is
// 2 cm on a side.
struct PieceLimits {
    // Square metres.
    float minArea = 4e-4f;
    // Mean thickness, 2 * area / perimeter: the width of a long strip, half the width of a
    // square or a disc. Unlike the width of the hull it also catches a thin bent sliver, such
    // as the floor of a U cut off just above its base.
    float minThickness = 0.01f;

    bool Accepts(const Polygon& piece) const;
};
