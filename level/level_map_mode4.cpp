/*
 * Zeroes the slice count each time the level is cleaned.
 */
#include "level/level_map_mode4.h"

void LevelMap_Mode4::OnClean() {
    MarkCleaned();
    currentTotalSlice = 0;
}
