#pragma once

#include "audio_fx/effect_abstract.h"
#include "platform/scene/ref.h"

class ParticleSystem;

// Base of the effects that are one particle system (with the systems below it): in use until its
// particles have played out, whether or not the node is still shown.
class ParticleEffect : public EffectAbstract {
public:
    Ref<ParticleSystem> ps;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    bool IsActive() const override;

protected:
    void ShowAndPlay(Vec2 position);
    void SetStartColor(Color color);
};
