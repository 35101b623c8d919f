#pragma once

#include <vector>

#include "platform/slicer/polygon.h"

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
};

// Splits a simple polygon into strictly convex parts that Box2D takes as they are: ear clipping,
// then merging neighbouring parts across their shared diagonal, longest diagonal first, while
// the union stays convex and within the vertex limit (Hertel-Mehlhorn). The outline is first
// cleaned at the weld distance. Parts that still fail the limits (slivers at a neck narrower
// than the weld distance) are left out, so their small area is lost to the physics shape.
class ConvexDecomposition {
public:
    explicit ConvexDecomposition(ConvexPartLimits limits = {});

    std::vector<Polygon> Decompose(const Polygon& polygon) const;
    // Strictly convex, 3 to maxVertices corners, no two corners within the weld distance and at
    // least minArea.
    bool IsValidPart(const Polygon& part) const;

private:
    ConvexPartLimits limits_;
};
