#pragma once

#include <vector>

#include "audio_fx/effect_abstract.h"
#include "platform/scene/ref.h"

class ParticleSystem;

// A firework shot from where a block left the level up toward the middle of the screen: a rocket trail
// and its burst, played together.
class FireWorkPS : public ComponentBase<FireWorkPS, EffectAbstract> {
public:
    // What the rocket aims at, and how far above its start it is lit.
    static constexpr Vec2 AIM{0.0f, 5.0f};
    static constexpr Vec2 LIFT{0.0f, 1.0f};

    // The first is the one that tells whether the firework is still going.
    std::vector<Ref<ParticleSystem>> ps;

    void Reflect(FieldVisitor& visitor) override;
    bool IsActive() const override;

    using EffectAbstract::Active;
    void Active(Vec2 position) override;
    // Paints every system; they are already playing.
    void Active(Vec2 position, Color color) override;
};
