#pragma once

#include "audio_fx/effect_abstract.h"
#include "platform/scene/ref.h"

class SpriteRenderer;

// A puff drawn by one picture that swells and fades, then hides itself: in use from the moment it is
// shown until LIFETIME later.
class EffectSmokeAni : public ComponentBase<EffectSmokeAni, EffectAbstract> {
public:
    static constexpr float LIFETIME = 0.3f;
    static constexpr float START_SCALE = 0.5f;
    static constexpr float END_SCALE = 1.4f;

    Ref<SpriteRenderer> ani;

    void Reflect(FieldVisitor& visitor) override;
    void Update() override;

    using EffectAbstract::Active;
    void Active(Vec2 position) override;
    // The puff keeps its own colour.
    void Active(Vec2 position, Color color) override;

private:
    Routine HideLater();
    void Pose(float progress);

    float shownFor_ = 0.0f;
};
