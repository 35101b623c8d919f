#pragma once

#include "audio_fx/particle_effect.h"

// A block blown to bits: black bits unless a colour is given, the block's own colour usually.
class ExplodeFX : public ComponentBase<ExplodeFX, ParticleEffect> {
public:
    static constexpr Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};

    using EffectAbstract::Active;
    void Active(Vec2 position) override {
        ShowAndPlay(position);
        SetStartColor(BLACK);
    }
    void Active(Vec2 position, Color color) override {
        Active(position);
        SetStartColor(color);
    }
};
