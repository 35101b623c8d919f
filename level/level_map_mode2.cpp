/*
 * Follows the mass of one block type: a destroyed block of that type updates the mass, plays a
 * sound and runs Check, which refreshes the display and finishes the level once.
 */
#include "level/level_map_mode2.h"

#include "audio_fx/sound_manager.h"
#include "base/i_target_display.h"
#include "level/objects/block.h"

void LevelMap_Mode2::Reflect(FieldVisitor& visitor) {
    LevelMap::Reflect(visitor);
    // The rule's own goal number; it hides the base class's totalMass map.
    visitor.Field("totalMass", totalMass);
    visitor.Enum("type", type, BLOCK_TYPE_NAMES);
}

void LevelMap_Mode2::SetRequirement() {
    ITargetDisplay::Target(currentTotalSlice, totalPossibleSlice, static_cast<int>(currentTotalMass),
                           totalMass, type, sliceLimit);
}

void LevelMap_Mode2::OnBlockDetroyed(Block& block, float mass) {
    if (block.type != type) {
        return;
    }
    // Replaced, not added, so the caller must pass the running total.
    currentTotalMass = mass;
    SoundManager::Play(SFX::magical, 0.34f);
    Check();
}

void LevelMap_Mode2::Check() {
    if (isChecked) {
        return;
    }
    SetRequirement();
    // The float decides: 9.7 of 10 displays as 9 and is not yet a win.
    if (currentTotalMass >= static_cast<float>(totalMass) && !isWon) {
        isWon = true;
        Finish();
    }
}

void LevelMap_Mode2::OnClean() {
    isWon = false;
    isChecked = false;
    currentTotalMass = 0.0f;
}
