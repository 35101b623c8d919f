/*
 * Pops with a sound, sets isDestroyed before reporting the pop, then requests the animation by
 * trigger name.
 */
#include "level/objects/light_bulb.h"

#include "audio_fx/sound_manager.h"
#include "level/level_map.h"

void LightBulb::SetUp(LevelMap& levelMap) {
    selectedLevelMap = &levelMap;
}

void LightBulb::Pop() {
    SoundManager::Play(SFX::pop, 0.45f);
    isDestroyed = true;
    ReportPop();
    animationTrigger = "Pop";
}
