#pragma once

#include "app/singleton_component.h"
#include "audio_fx/effect_abstract.h"
#include "audio_fx/effect_type.h"

// Hands out pooled visual effects by kind. Without an instance, or without a template for a kind,
// there is no effect to show and callers go on without one.
class EffectManager : public ComponentBase<EffectManager, SingletonComponent<EffectManager>> {
public:
    // A free instance of the kind, or null.
    virtual EffectAbstract* GetEffect(EffectType type) {
        (void)type;
        return nullptr;
    }

    // The fireworks over a finished mode or daily-challenge level.
    virtual void FireWork() {}
    virtual void StopFirework() {}

    // GetEffect on the instance, if there is one.
    static EffectAbstract* Effect(EffectType type) {
        return Instance != nullptr ? Instance->GetEffect(type) : nullptr;
    }
    static void Fireworks() {
        if (Instance != nullptr) {
            Instance->FireWork();
        }
    }
    static void StopFireworks() {
        if (Instance != nullptr) {
            Instance->StopFirework();
        }
    }
};
