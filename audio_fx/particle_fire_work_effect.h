#pragma once

#include "audio_fx/particle_effect.h"

// A firework shell or a sparkle in one colour; the colour form paints its particles.
class ParticleFireWorkEffect : public ComponentBase<ParticleFireWorkEffect, ParticleEffect> {
public:
    using EffectAbstract::Active;
    void Active(Vec2 position) override { ShowAndPlay(position); }
    void Active(Vec2 position, Color color) override {
        Active(position);
        SetStartColor(color);
    }
};
