#pragma once

#include <string>
#include <vector>

#include "platform/core/vec2.h"

class Node;

// One straight swipe, from where it is pressed to where it is released, in world units.
struct CutSegment {
    Vec2 a;
    Vec2 b;
};

// An upright rectangle of the world, such as the part the camera shows.
struct WorldRect {
    Vec2 min;
    Vec2 max;
};

// The swipes worth trying on a level: lines through pairs of corners and edge midpoints of its blocks and
// platforms, and upright, level and diagonal sweeps at a fine step, each extended across the view and also
// trimmed to each cuttable block it crosses. A line that cuts no cuttable block, or cuts the same blocks
// through the same places as one found before, is left out, so every candidate is a different cut of the
// level as it stands.
class CutCandidates {
public:
    // Spacing of the sweeps, and the grid on which two cuts count as crossing a block at the same place.
    static constexpr float SWEEP_STEP = 0.1f;
    static constexpr float SAME_PLACE = 0.25f;
    // Swipes stay this far inside the view, where the pointer can reach them.
    static constexpr float VIEW_MARGIN = 0.1f;
    // A cut trimmed to one block runs this far beyond its outline on both ends.
    static constexpr float TRIM_MARGIN = 0.1f;

    // The candidates for the level content under `content`, seen through `view`.
    static std::vector<CutSegment> For(const Node& content, WorldRect view, float samePlace = SAME_PLACE);

    // What `cut` does to the cuttable blocks under `content`: the blocks it crosses and where, on the grid
    // of `samePlace`; empty when it cuts nothing. Two cuts with one key cut the level the same way.
    static std::string CutKey(const Node& content, const CutSegment& cut, float samePlace = SAME_PLACE);

    // The line through `p` and `q` clipped to `view`; false when it misses the view.
    static bool LineAcross(Vec2 p, Vec2 q, WorldRect view, CutSegment& across);
};
