/*
 * Passes the slice and star box tallies to the goal display, and counts boxes only while no check
 * is marked done.
 */
#include "level/level_map_mode3.h"

#include "base/i_target_display.h"

void LevelMap_Mode3::SetRequirement() {
    ITargetDisplay::Target(currentTotalSlice, totalPossibleSlice, currentTotalStarBox, totalStarBox,
                           BlockType::Default, sliceLimit);
}

void LevelMap_Mode3::Check() {
    if (isChecked) {
        return;
    }
    CountBox();
}

void LevelMap_Mode3::OnClean() {
    isChecked = false;
    MarkCleaned();
}
