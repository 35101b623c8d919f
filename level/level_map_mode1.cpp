/*
 * Counts calls of Check as events, refreshes the target display with the new count and finishes
 * the level once totalStar is reached; OnClean starts the count again from zero.
 */
#include "level/level_map_mode1.h"

#include "base/i_target_display.h"

void LevelMap_Mode1::Reflect(FieldVisitor& visitor) {
    LevelMap::Reflect(visitor);
    visitor.Field("totalStar", totalStar);
}

void LevelMap_Mode1::SetRequirement() {
    ITargetDisplay::Target(currentTotalSlice, totalPossibleSlice, currentTotalStar, totalStar,
                           BlockType::Default, sliceLimit);
}

void LevelMap_Mode1::Check() {
    if (isChecked) {
        return;
    }
    ++currentTotalStar;
    SetRequirement();
    if (currentTotalStar >= totalStar) {
        Finish();
    }
}

void LevelMap_Mode1::OnClean() {
    currentTotalStar = 0;
    isChecked = false;
}
