#pragma once

#include "audio_fx/particle_effect.h"

// A puff of smoke; the colour form tints it.
class SmokeFx : public ComponentBase<SmokeFx, ParticleEffect> {
public:
    using EffectAbstract::Active;
    void Active(Vec2 position) override { ShowAndPlay(position); }
    void Active(Vec2 position, Color color) override {
        Active(position);
        SetStartColor(color);
    }
};
