/*
 * Swells and fades one picture by elapsed time: Active resets the time and pose, Update advances
 * them, and a routine started alongside hides the node after LIFETIME.
 */
#include "audio_fx/effect_smoke_ani.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

void EffectSmokeAni::Reflect(FieldVisitor& visitor) {
    visitor.Field("ani", ani);
}

void EffectSmokeAni::Active(Vec2 position) {
    EffectAbstract::Active(position);
    shownFor_ = 0.0f;
    Pose(0.0f);
    // A puff shown again early still has its old HideLater waiting, which would cut the new one
    // short.
    StopAllRoutines();
    StartRoutine(HideLater());
}

void EffectSmokeAni::Active(Vec2 position, Color color) {
    (void)color;
    Active(position);
}

void EffectSmokeAni::Update() {
    shownFor_ += scene().clock().deltaTime();
    Pose(std::min(shownFor_ / LIFETIME, 1.0f));
}

Routine EffectSmokeAni::HideLater() {
    co_await Wait::seconds(LIFETIME);
    Deactive();
}

// At progress 0.75 the scale is 0.5 + 0.9 * 0.75 = 1.175 and the alpha 0.5.
void EffectSmokeAni::Pose(float progress) {
    SpriteRenderer* puff = ani.Get();
    if (puff == nullptr) {
        return;
    }
    const float scale = START_SCALE + (END_SCALE - START_SCALE) * progress;
    puff->transform().SetLocalScale({scale, scale});
    // Fades late, so the puff is seen at full strength first.
    puff->color.a = std::clamp(2.0f * (1.0f - progress), 0.0f, 1.0f);
}
