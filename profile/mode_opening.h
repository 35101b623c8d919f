#pragma once

#include "base/game_mode.h"

// Opening a mode to play: what every way into a new mode (by play, by coins, by a link) stores first.
class ModeOpening {
public:
    ModeOpening() = delete;

    // Gives `mode` at least one open level and marks its level 1 open.
    static void OpenFirstLevel(GameMode mode);
};
