/*
 * Runs two independent screen effects as routines: a flash that fades pictures in and out, and a
 * kick that moves the camera rig. The flash routine starts Fade as a routine of its own and keeps
 * its id, so a new flash can stop both. All fades go through SetAlpha, which records the level
 * from which the next fade starts. Starting an effect again restarts it.
 */
#include "interface/flash.h"

#include <algorithm>

#include "audio_fx/camera_shake.h"
#include "content/sorting_layer.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// Taller than the narrowest screen's canvas, so one size covers every phone.
constexpr Vec2 WHITE_SIZE{Camera::CANVAS_WIDTH, Camera::CANVAS_WIDTH / Camera::NARROWEST_RATIO};

Vec2 Toward(Vec2 from, Vec2 to, float share) {
    return from + (to - from) * share;
}

}  // namespace

void Flash::Reflect(FieldVisitor& visitor) {
    visitor.Field("flashImage", flashImage);
}

void Flash::DoFlash() {
    if (!node().activeInHierarchy()) {
        Log::Current().Error("The screen flash is switched off; no flash");
        return;
    }
    // The white picture is added to flashImage, so later flashes reuse it.
    if (flashImage.empty()) {
        MakeWhiteImage();
    }
    StopRoutine(flashRoutine_);
    // The fade has its own id; left running, it would write alpha against the new flash.
    StopRoutine(fadeRoutine_);
    flashRoutine_ = StartRoutine(FlashRoutine());
}

void Flash::DoTransition() {
    if (!node().activeInHierarchy()) {
        Log::Current().Error("The screen flash is switched off; no transition");
        return;
    }
    if (CameraShake::Instance == nullptr) {
        // Not a reason to return: the routine looks for the rig again at every step.
        Log::Current().Error("No camera rig to kick; the transition only waits");
    }
    StopRoutine(kickRoutine_);
    kickRoutine_ = StartRoutine(KickRoutine());
}

void Flash::Deactive() {
    for (const Ref<SpriteRenderer>& image : flashImage) {
        if (image) {
            image->node().SetActive(false);
        }
    }
}

Routine Flash::FlashRoutine() {
    for (const Ref<SpriteRenderer>& image : flashImage) {
        if (image) {
            image->node().SetActive(true);
        }
    }
    // Set before the first wait, so that a new picture or one left half faded does not show at its
    // old strength.
    SetAlpha(0.0f);
    co_await Wait::frame();
    fadeRoutine_ = StartRoutine(Fade(1.0f, FADE_IN));
    // The hold counts from the start of the fade-in: of 0.8 s, about 0.3 go to fading and 0.5 stay
    // white at normal speed.
    co_await Wait::realtime(HOLD);
    // Fade runs on game time but the hold on real time, so with slowed time the fade-in may still
    // be going. Two fades would fight over alpha; the new one starts from the level reached.
    StopRoutine(fadeRoutine_);
    fadeRoutine_ = StartRoutine(Fade(0.0f, FADE_OUT));
    co_await Wait::seconds(FADE_OUT);
    Deactive();
}

Routine Flash::Fade(float to, float duration) {
    const float from = alpha_;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await Wait::frame();
        elapsed += scene().clock().deltaTime();
        // The cap makes the last step land on the target: at 0.32 s of a 0.3 s fade the share is
        // 1, not 1.07.
        SetAlpha(from + (to - from) * std::min(elapsed / duration, 1.0f));
    }
}

Routine Flash::KickRoutine() {
    // Counts frames, not time: 0.2 / 0.0167 gives 12 passes, so the kick is shorter on a faster
    // screen. Each pass covers a quarter of the way left, so x goes from 0 to -1.88, then -3.28,
    // and ends near -7.26.
    for (float count = KICK_TIME; count > 0.0f; count -= KICK_STEP) {
        // Fetched anew after every wait, because the rig may disappear between frames.
        if (Transform* rig = Rig()) {
            rig->SetLocalPosition(Toward(rig->localPosition(), KICK_OUT, KICK_SHARE));
        }
        co_await Wait::frame();
    }
    if (Transform* rig = Rig()) {
        rig->SetLocalPosition(KICK_IN);
    }
    for (float count = KICK_TIME; count > 0.0f; count -= KICK_STEP) {
        if (Transform* rig = Rig()) {
            rig->SetLocalPosition(Toward(rig->localPosition(), {}, KICK_SHARE));
        }
        co_await Wait::frame();
    }
    // After 12 passes about 3% of the way remains (6 * 0.75^12 = 0.19), so the rig is put exactly
    // home.
    if (Transform* rig = Rig()) {
        rig->SetLocalRotation(0.0f);
        rig->SetLocalPosition({});
    }
}

void Flash::SetAlpha(float alpha) {
    alpha_ = alpha;
    for (const Ref<SpriteRenderer>& image : flashImage) {
        if (image) {
            image->color.a = alpha;
        }
    }
}

// Made switched off, so nothing shows until FlashRoutine turns it on with alpha 0.
void Flash::MakeWhiteImage() {
    Node& holder = scene().CreateNode("Flash Image");
    holder.SetActive(false);
    holder.transform().SetLocalPosition(WHITE_SIZE * 0.5f);
    auto& white = holder.AddComponent<SpriteRenderer>();
    white.screenSpace = true;
    white.sortingLayer = SortingLayer::Overlay;
    white.size = WHITE_SIZE;
    flashImage.push_back(&white);
}

Transform* Flash::Rig() {
    if (CameraShake::Instance == nullptr) {
        return nullptr;
    }
    return &CameraShake::Instance->transform();
}
