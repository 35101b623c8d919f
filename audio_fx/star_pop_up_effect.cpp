/*
 * Runs a short timed animation that ends by replacing itself with two other effects. Active resets
 * the pose and starts PopUp, which advances Pose each frame and calls Pop when the time is up. Pop
 * hides this effect, then asks EffectManager for the dust and the burst, skipping either one that
 * is not available.
 */
#include "audio_fx/star_pop_up_effect.h"

#include <algorithm>

#include "audio_fx/effect_manager.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// Up past full size in the first part of the time, back to it after.
float SpringScale(float progress, float overshoot) {
    constexpr float PEAK = 0.6f;
    // Never quite nothing, so the pictures' placement stays invertible.
    constexpr float SMALLEST = 0.05f;
    if (progress < PEAK) {
        // With an overshoot of 1.25, progress 0.3 gives 0.625 and 0.6 gives the peak 1.25; the
        // line below then brings 0.8 to 1.125 and 1 to 1.
        return std::max(SMALLEST, overshoot * (progress / PEAK));
    }
    return overshoot + (1.0f - overshoot) * ((progress - PEAK) / (1.0f - PEAK));
}

}  // namespace

void StarPopUpEffect::Reflect(FieldVisitor& visitor) {
    visitor.Field("sr", sr);
    visitor.Field("glowSr", glowSr);
    visitor.Field("star", star);
    visitor.Field("ps", ps);
    visitor.Enum("type", type);
    visitor.Field("c", c);
}

void StarPopUpEffect::Active(Vec2 position) {
    EffectAbstract::Active(position);
    // Posed before the first frame, so a reused effect does not show the size and height it ended
    // with.
    Pose(0.0f);
    if (ParticleSystem* sparkle = ps.Get()) {
        sparkle->Play();
    }
    // A run still going from an earlier use would pop this one too soon.
    StopAllRoutines();
    StartRoutine(PopUp());
}

void StarPopUpEffect::Active(Vec2 position, Color color) {
    Active(position);
    // Set in time for the burst, since PopUp waits a frame before it does anything. The form
    // without a colour leaves the last one in place.
    c = color;
    for (const Ref<SpriteRenderer>& picture : {sr, glowSr}) {
        if (picture) {
            // Each picture keeps its own alpha, so the glow stays as faint as it was.
            picture->color = Color{color.r, color.g, color.b, picture->color.a};
        }
    }
}

void StarPopUpEffect::Pop() {
    // Read before hiding, while the star is still where it rose to.
    const Vec2 burstAt = star ? star->transform().position() : transform().position();
    Deactive();
    if (EffectAbstract* dust = EffectManager::Effect(EffectType::dirtEffect)) {
        dust->Active(transform().position(), DUST_STRENGTH);
    }
    if (EffectAbstract* burst = EffectManager::Effect(type)) {
        burst->Active(burstAt, c);
    }
}

Routine StarPopUpEffect::PopUp() {
    float elapsed = 0.0f;
    while (elapsed < POP_TIME) {
        co_await Wait::frame();
        elapsed += scene().clock().deltaTime();
        // A long frame can run past the end; the cap keeps the final pose at scale 1.
        Pose(std::min(elapsed / POP_TIME, 1.0f));
    }
    Pop();
}

void StarPopUpEffect::Pose(float progress) {
    if (Node* holder = star.Get()) {
        const float scale = SpringScale(progress, OVERSHOOT);
        holder->transform().SetLocalScale({scale, scale});
        holder->transform().SetLocalPosition({0.0f, RISE * progress});
    }
}
