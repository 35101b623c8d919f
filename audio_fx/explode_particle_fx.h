#pragma once

#include "audio_fx/particle_effect.h"

// A burst with colours of its own (a blast, lightning); asked for in a colour, it shows nothing.
class ExplodeParticleFX : public ComponentBase<ExplodeParticleFX, ParticleEffect> {
public:
    using EffectAbstract::Active;
    void Active(Vec2 position) override { ShowAndPlay(position); }
    void Active(Vec2 position, Color color) override {
        (void)position;
        (void)color;
    }
};
