#pragma once

#include "base/level_data.h"

// Stands between the player and a level whose file is missing or broken: such a level would open as an
// empty board, so the player is told it is coming instead, before any coins are spent on it.
class MissingLevelNotice {
public:
    // True when the level's file exists and loads. Otherwise shows the coming-soon dialog and returns false.
    static bool Allows(const LevelDataPtr& level);
};
