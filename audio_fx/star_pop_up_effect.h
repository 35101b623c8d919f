#pragma once

#include "audio_fx/effect_abstract.h"
#include "audio_fx/effect_type.h"
#include "platform/scene/ref.h"

class ParticleSystem;
class SpriteRenderer;

// A star that springs up with its glow and a twinkle, then pops: it hides, kicks up a little dust and
// bursts into a firework of its colour where the star was.
class StarPopUpEffect : public ComponentBase<StarPopUpEffect, EffectAbstract> {
public:
    static constexpr float POP_TIME = 0.45f;
    static constexpr float RISE = 0.35f;
    static constexpr float OVERSHOOT = 1.25f;
    static constexpr float DUST_STRENGTH = 0.5f;

    Ref<SpriteRenderer> sr;
    Ref<SpriteRenderer> glowSr;
    // The node carrying the two pictures; the burst goes off where it has risen to.
    Ref<Node> star;
    Ref<ParticleSystem> ps;
    // The burst it pops into.
    EffectType type = EffectType::ExplodeFirework;
    Color c;

    void Reflect(FieldVisitor& visitor) override;

    using EffectAbstract::Active;
    void Active(Vec2 position) override;
    void Active(Vec2 position, Color color) override;
    void Pop();

private:
    Routine PopUp();
    void Pose(float progress);
};
