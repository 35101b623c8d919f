#pragma once

#include <vector>

#include "platform/geometry/polygon.h"

// What Box2D accepts as one polygon fixture, in metres.
struct ConvexPartLimits {
    // b2_maxPolygonVertices.
    int maxVertices = 8;
    // Box2D welds corners closer than half its linear slop (0.0025 m). Welding a little wider
    // keeps rounding, when a later step moves a part into its body's frame, from bringing two
    // corners under Box2D's limit. It is also the shortest edge a part can have, which keeps
    // Box2D's edge normals well defined.
    float weldDistance = 0.003f;
    // A square of one linear slop: Box2D needs a clearly positive area for mass and centroid.
    float minArea = 2.5e-5f;
    // How far every corner must stand out of the line through its two neighbours. Box2D builds
    // its hull in float, and a corner that is nearly straight there can make it fail outright;
    // 0.1 mm is far above float rounding at the size of a level. Outline corners that are
    // straighter than this are dropped before splitting, at a cost of at most half an edge
    // length times this in area.
    float minCornerDepth = 1e-4f;
};

// Splits a simple polygon into convex parts that Box2D takes as they are: ear clipping, then
// merging neighbouring parts across their shared diagonal, longest diagonal first, while the
// union stays clearly convex and within the vertex limit (Hertel-Mehlhorn). Before that, corners
// closer than the weld distance merge and nearly straight ones go. Parts that still fail the
// limits (slivers at a neck narrower than the weld distance, the tip of a wedge thinner than it)
// are left out, so their small area is lost to the physics shape.
class ConvexDecomposition {
public:
    explicit ConvexDecomposition(ConvexPartLimits limits = {});

    std::vector<Polygon> Decompose(const Polygon& polygon) const;
    // 3 to maxVertices corners, each turning left by at least minCornerDepth, no two corners
    // within the weld distance, and at least minArea.
    bool IsValidPart(const Polygon& part) const;

private:
    ConvexPartLimits limits_;
};
