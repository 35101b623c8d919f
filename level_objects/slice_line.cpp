/*
 * Holds the state of the drawn swipe and plays the sounds of a cut. SetActiveLine opens a swipe,
 * UpdatePointer moves its ends while it is active, and a second SetActiveLine closes it, starting
 * the trace and sounds when something was cut. The fade and the after-sound are routines that run
 * on over later frames, so both look at the shared state again after waiting.
 */
#include "level_objects/slice_line.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio_fx/sound_manager.h"
#include "level_objects/swipe_slicer.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "profile/pref_info.h"

namespace {

constexpr float RADIANS_TO_DEGREES = 180.0f / 3.14159265358979f;

}  // namespace

void SliceLine::Awake() {
    Instance = this;
    Init();
}

void SliceLine::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SliceLine::Init() {
    SetEffect(PrefInfo::GetEffectId());
}

void SliceLine::SetEffect(int32_t id) {
    index = 0;
    // Stored before the check, because CurrentSounds reads it. The fallback calls SetEffect at
    // most once more, since id 0 does not retry.
    currentEffectId = id;
    if (CurrentSounds() == nullptr) {
        Log::Current().Error("SET EFFECT ERROR: no slice effect " + std::to_string(id));
        // Effect 0 is every player's; without it the line stays silent rather than asking again.
        if (id != 0) {
            SetEffect(0);
        }
        return;
    }
    trace.shown = false;
    trailEmitting = false;
}

const SliceLine::EffectSounds* SliceLine::CurrentSounds() const {
    // Negative ids are refused before the cast, which would turn -1 into a huge index.
    if (currentEffectId < 0 || currentEffectId >= static_cast<int32_t>(effectData.size())) {
        return nullptr;
    }
    return &effectData[static_cast<size_t>(currentEffectId)];
}

void SliceLine::SetActiveLine(bool active, bool isCut) {
    isActive = active;
    // Activating does not show the line yet; UpdatePointer does that once the swipe is long
    // enough.
    if (!active) {
        lineShown = false;
        if (isCut) {
            PlayCutSounds();
            ShowTrace();
        }
    }
    trailEmitting = active;
}

void SliceLine::PlayCutSounds() {
    const EffectSounds* sounds = CurrentSounds();
    if (sounds == nullptr || sounds->sfx.empty()) {
        Log::Current().Error("Slice effect " + std::to_string(currentEffectId) + " has no cut sound");
        return;
    }
    const int pick = Random::Current().Range(0, static_cast<int>(sounds->sfx.size()));
    SoundManager::Play(sounds->sfx[static_cast<size_t>(pick)], CUT_VOLUME);
    if (!sounds->afterSfx.empty()) {
        StartRoutine(PlayAfterSound());
    }
}

Routine SliceLine::PlayAfterSound() {
    co_await Wait::seconds(AFTER_DELAY);
    // The effect may have changed during the wait.
    const EffectSounds* sounds = CurrentSounds();
    if (sounds == nullptr || sounds->afterSfx.empty()) {
        co_return;
    }
    const auto count = static_cast<int32_t>(sounds->afterSfx.size());
    // Brings index into the list's range: 5 with three sounds becomes 2. The check above rules out
    // a count of zero.
    index %= count;
    SoundManager::Play(sounds->afterSfx[static_cast<size_t>(index)], AFTER_VOLUME);
    index = (index + 1) % count;
}

void SliceLine::ShowTrace() {
    // The trace follows the cut itself, which for a scripted cut is not where the line was last drawn.
    Vec2 a = pointA;
    Vec2 b = pointB;
    // SwipeSlicer sets pair before it calls SetActiveLine, so it already holds this cut.
    if (const SwipeSlicer* swipe = SwipeSlicer::Instance) {
        a = swipe->pair.a;
        b = swipe->pair.b;
    }
    const Vec2 along = b - a;
    // A cut from (0, 0) to (3, 4) gives position (1.5, 2), a rotation of about 53 degrees and a
    // length of 5.
    trace.position = (a + b) * 0.5f;
    trace.rotation = std::atan2(along.y, along.x) * RADIANS_TO_DEGREES;
    trace.scale = {along.Length(), 1.0f};
    trace.color = sliceColor;
    trace.shown = true;
    // Raising the number first gives this fade the newest one and makes an older fade stop after
    // its next wait.
    StartRoutine(FadeTrace(++traceShowing_));
}

Routine SliceLine::FadeTrace(uint32_t showing) {
    const Clock& clock = scene().clock();
    float held = 0.0f;
    // Starting from alpha 1, the trace lasts about 0.45 seconds: 0.2 held, then 1 / 4 = 0.25
    // fading. Its thinning counts frames instead of seconds, so the height goes from 1 to 0 in 20
    // frames.
    while (trace.color.a > 0.0f) {
        if (held > TRACE_HOLD) {
            trace.color.a -= clock.deltaTime() * TRACE_FADE;
        } else {
            held += clock.deltaTime();
        }
        // Thinner down to nothing, never turned inside out.
        trace.scale = {trace.scale.x + TRACE_GROWTH, std::max(trace.scale.y - TRACE_GROWTH, 0.0f)};
        co_await Wait::frame();
        // A newer cut has taken the trace over.
        if (showing != traceShowing_) {
            co_return;
        }
    }
    trace.color = sliceColor;
    trace.shown = false;
}

void SliceLine::UpdatePointer(Vec2 start, Vec2 end) {
    // Ends that arrive after the swipe has closed are ignored, so the line does not reappear.
    if (!isActive) {
        return;
    }
    pointA = start;
    pointB = end;
    // A tap or a barely moved finger shows no line, and the finger position rests on the start
    // until the swipe reaches 0.1.
    if (Distance(pointA, pointB) < SHORT_LINE) {
        lineShown = false;
        fingerPosition = pointA;
        trailEmitting = false;
        return;
    }
    trailEmitting = true;
    lineShown = true;
    fingerPosition = pointB;
}
