#pragma once

#include "base/block_type.h"
#include "platform/core/color.h"

class LevelMap;

// The colour of a colour type in a level: Default takes the colour of the level's mode (the first
// mode's when there is no level).
Color ThemeColorOf(BlockType type, const LevelMap* levelMap);
