#pragma once

#include <vector>

#include "audio_fx/effect_abstract.h"
#include "platform/scene/ref.h"

class ParticleSystem;
class Scene;
class SpriteRenderer;

// A burst of coins and sparks in the level, where a coin is picked up or a star pops. Its pictures jump
// up and fade; it switches itself off once they and its particles have played out.
class CoinEffect : public ComponentBase<CoinEffect, EffectAbstract> {
public:
    static constexpr float JUMP_TIME = 0.55f;
    static constexpr float JUMP_HEIGHT = 0.7f;

    std::vector<Ref<SpriteRenderer>> sr;
    std::vector<Ref<ParticleSystem>> ps;

    void Reflect(FieldVisitor& visitor) override;

    bool IsActive() const override { return node().activeSelf(); }
    using EffectAbstract::Active;
    // In white: the pictures and particles keep their own colours.
    void Active(Vec2 position) override;
    void Active(Vec2 position, Color color) override;

    // The pick-up burst: a coin jumping out of gold sparkles and small coins.
    static Node& BuildCoin(Scene& scene, Node& holder);
    // The bare burst: streaks and a twinkle, for the colour of what popped.
    static Node& BuildCoin2(Scene& scene, Node& holder);

private:
    void LookUpParts();
    Routine PlayOut();
};
