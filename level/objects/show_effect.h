#pragma once

#include <string>

#include "audio_fx/effect_manager.h"

// Shows a pooled effect when one is free; without one the game goes on without it.
inline void ShowEffect(EffectType type, Vec2 position) {
    if (EffectAbstract* effect = EffectManager::Effect(type)) {
        effect->Active(position);
    }
}

inline void ShowEffect(EffectType type, Vec2 position, Color color) {
    if (EffectAbstract* effect = EffectManager::Effect(type)) {
        effect->Active(position, color);
    }
}

// The icon of a collected star or target, flying to the goal line; it plays its own sound when told to.
inline void ShowFlyingIcon(Vec2 position, Color color, const std::string& sprite, bool playSFX) {
    if (EffectAbstract* effect = EffectManager::Effect(EffectType::StarBoxIcon)) {
        effect->Active(position, color, sprite, playSFX);
    }
}
