#pragma once

#include "base/game_mode.h"
#include "platform/core/vec2.h"

class InterfaceKit;
class ModeButton;
class Node;

// Draws one card of the mode list: a rounded card in the mode's colour with its picture, name, progress
// bar and "F/T", and either its current level with a level-list and a play button, or a lock. The card's
// node is named after the mode, its buttons "<mode> Levels" and "<mode> Play"; a tap on the card itself
// opens its level list.
class ModeCardBuilder {
public:
    static constexpr Vec2 SIZE{328.0f, 76.0f};

    static ModeButton& Build(const InterfaceKit& kit, Node& cards, GameMode mode);
};
