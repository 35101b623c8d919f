#pragma once

#include "platform/core/vec2.h"

class InterfaceKit;
class Node;

// Builds one chapter of the level list's pool: a container covering the list's content that holds the
// chapter's sixteen level buttons and then its lock panel, each laid out at the chapter's place counted from
// the top of the list, so the pieces keep their places when the list gathers them from their containers.
class ChapterBuilder {
public:
    static constexpr Vec2 TILE_SIZE{64.0f, 56.0f};
    static constexpr float TILE_PITCH_X = 78.0f;
    static constexpr float ROW_PITCH = 64.0f;
    static constexpr float HEADER_HEIGHT = 44.0f;
    static constexpr float LIST_WIDTH = 334.0f;

    // Chapter `chapter` counted from 0; its buttons show levels 16·chapter + 1 to 16·chapter + 16.
    static Node& Build(const InterfaceKit& kit, Node& content, int chapter);
};
