#pragma once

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
