#pragma once

#include <string>
#include <vector>

#include "audio_fx/effect_abstract.h"
#include "platform/scene/ref.h"

class ParticleSystem;
class Scene;
class SpriteRenderer;

// The icon of a collected star or target: it pops out where it was won, glows and wobbles, and flies to
// the goal line of the heads-up panel, which pulses when it arrives.
//
// Children: 0 the icon's picture, 1 the glow behind it; particle systems anywhere below.
class IconFly : public ComponentBase<IconFly, EffectAbstract> {
public:
    static constexpr Vec2 FULL_SIZE{1.4f, 1.4f};
    static constexpr float FULL_SIZE_REACHED = 1.35f;
    static constexpr float RISE = 0.8f;
    static constexpr float RISE_STEP = 0.08f;
    static constexpr float GROW_STEP = 0.2f;
    static constexpr float SHRINK_STEP = 0.5f;
    static constexpr float HOLD = 0.2f;
    static constexpr float AIM_PAUSE = 0.02f;
    static constexpr float SWAY = 2.5f;
    static constexpr float MIN_SPEED = 0.2f;
    static constexpr float MAX_SPEED = 0.25f;
    static constexpr float ACCELERATION = 3.0f;
    static constexpr float SOUND_AT = 0.1f;
    static constexpr float SOUND_VOLUME = 0.33f;
    static constexpr float GLOW_TIME = 1.0f;
    static constexpr float GLOW_STEP = 0.17453294f;
    static constexpr float WOBBLE_STEP = 0.10471976f;
    static constexpr float TILT_STEP = 0.043633234f;
    static constexpr float TILT_DEGREES = 10.0f;
    // The goal line sits this far below the top of the view.
    static constexpr float GOAL_LINE_X = 0.31f;
    static constexpr float GOAL_LINE_DROP = 0.72f;

    Ref<SpriteRenderer> sr;
    Ref<SpriteRenderer> lightSR;
    std::vector<Ref<ParticleSystem>> ps;

    void Reflect(FieldVisitor& visitor) override;

    using EffectAbstract::Active;
    void Active(Vec2 position, Color color, const std::string& sprite, bool playSFX) override;
    // An icon needs its picture: the colour-only form shows nothing.
    void Active(Vec2 position, Color color) override;

    // Where the icon lands, in its parent's space: the goal line under the top of the main camera's view.
    static Vec2 Destination();

    // The pooled template, switched off under `holder`.
    static Node& BuildTemplate(Scene& scene, Node& holder);

private:
    void LookUpParts();
    Routine Glow();
    Routine Fly(Vec2 start, bool playSFX);

    bool partsFound_ = false;
};
