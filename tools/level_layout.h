#pragma once

#include <string>
#include <vector>

#include "platform/core/vec2.h"

class Node;

// One thing a level shows, as the player sees it at the start: what it is, its colour and the box it fills.
struct LayoutItem {
    // "Block", "Stone" (a block that cannot be cut), "Star", "StarBox", "DeliverZone", "DeadZone", "Ground",
    // or "Collider" for a bare wall.
    std::string kind;
    int colour = 0;
    // The node's name, for reports.
    std::string name;
    Vec2 min;
    Vec2 max;

    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
};

// The objects of a level at its start, each by the world box of its colliders: enough to tell whether two
// levels are the same puzzle and whether a screen shows all of it.
class LevelLayout {
public:
    // Two layouts are the same when every object has a partner of the same kind and colour whose box differs
    // by at most this much.
    static constexpr float SAME_PLACE_TOLERANCE = 0.1f;

    // The active objects under these nodes: a level's live content and its goal zones.
    static LevelLayout Of(const std::vector<const Node*>& parts);

    const std::vector<LayoutItem>& items() const { return items_; }

    // The same objects at the same places, as they are or mirrored left to right about x = 0, the middle of
    // the view.
    bool SameAs(const LevelLayout& other) const;

private:
    void Add(const Node& part);
    bool Matches(const LevelLayout& other, bool mirrored) const;

    std::vector<LayoutItem> items_;
};
