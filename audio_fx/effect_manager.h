#pragma once

#include <map>
#include <vector>

#include "audio_fx/effect_abstract.h"
#include "audio_fx/effect_type.h"
#include "base/singleton_component.h"
#include "platform/scene/ref.h"

class ParticleSystem;

// Hands out pooled visual effects by kind. The pools are made from the templates when the manager is
// first enabled; a kind whose instances are all busy gets another one for good. Without an instance, or
// without a template for a kind, there is no effect to show and callers go on without one.
class EffectManager : public ComponentBase<EffectManager, SingletonComponent<EffectManager>> {
public:
    // One per kind, in value order. Left empty, the game's own templates are built.
    std::vector<Ref<Node>> templates;
    // Holders of the firework systems over a finished level and over the top banner; built when unset.
    Ref<Node> firework;
    Ref<Node> fireworkTop;
    std::vector<Ref<ParticleSystem>> fireworks;
    std::vector<Ref<ParticleSystem>> fireworksTop;
    std::map<EffectType, std::vector<Ref<EffectAbstract>>> effectList;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;

    // A free instance of the kind, or null.
    virtual EffectAbstract* GetEffect(EffectType type);

    // The fireworks over a finished mode or daily-challenge level, and over the top banner.
    virtual void FireWork();
    virtual void FireWorkTop();
    virtual void StopFirework();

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

private:
    void BuildTemplates();
    void BuildFireworks();
    void BuildPools();
    EffectAbstract* MakeInstance(EffectType type);

    bool built_ = false;
};
