#pragma once

class Node;
class SliceLine;

// Builds the game's swipe line: the two pointer markers, the slice effect packs in effect id order, and the
// line that drives them. Every part is drawn on the swipe line's layer, above the level.
class SliceEffectPackBuilder {
public:
    // Under `parent`; the line takes the player's stored effect once the parent is active.
    static SliceLine& Build(Node& parent);
    // The first effect, every player's: a white blade with an ice-blue glow. Added as the next pack of
    // `holder`, hidden until the line takes it.
    static Node& AddWhiteBlade(Node& holder);
};
