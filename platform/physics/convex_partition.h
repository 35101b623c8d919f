#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/scene/field_visitor.h"

// Turns polygon outlines into convex pieces the physics engine can take. Outlines come from level files and
// from cuts, so they may be wound either way and carry repeated or collinear points.
class ConvexPartition {
public:
    // Convex, counter-clockwise pieces of at most `maxVertices` points covering a simple outline. Points
    // closer than `weld` count as one. An outline without area gives no piece; one that crosses itself gives
    // pieces of no particular use but never fails.
    static std::vector<Path2> Decompose(const Path2& outline, size_t maxVertices, float weld);

    // The outline, counter-clockwise, without points that repeat their neighbour or lie within `weld` of the
    // line through their neighbours. Empty when fewer than three points or no area remain, or when a
    // coordinate is not finite.
    static Path2 Clean(const Path2& outline, float weld);

    // Positive for a counter-clockwise outline.
    static float SignedArea(const Path2& outline);
    // Every corner of a counter-clockwise outline turns left.
    static bool IsConvex(const Path2& outline);
    // The smallest distance across a convex outline: how thin it is at its thinnest.
    static float Width(const Path2& convex);
    // No edge crosses or touches another one except its neighbours at their shared corner.
    static bool IsSimple(const Path2& outline);
};
