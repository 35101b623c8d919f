#pragma once

#include <cstdint>
#include <vector>

#include "audio_fx/sfx.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/component.h"

// The drawn swipe: a line between two pointer markers while the player drags, a trail under the finger,
// and after a cut a trace along the cut that lingers, fades and hides, with the cut sounds of the selected
// slice effect. It keeps what is to be drawn; the renderer draws it.
class SliceLine : public ComponentBase<SliceLine> {
public:
    // The sounds of one slice effect: one of `sfx` at random on each cut, then the next of `afterSfx`.
    struct EffectSounds {
        std::vector<SFX> sfx;
        std::vector<SFX> afterSfx;
    };

    // The cut's trace: a sprite centred on the cut, turned along it, as long as the cut.
    struct Trace {
        bool shown = false;
        Vec2 position;
        float rotation = 0.0f;
        Vec2 scale{1.0f, 1.0f};
        Color color;
    };

    static inline thread_local SliceLine* Instance = nullptr;

    static constexpr float CUT_VOLUME = 0.43f;
    static constexpr float AFTER_VOLUME = 0.8f;
    static constexpr float AFTER_DELAY = 0.12f;
    // A line shorter than this is not drawn.
    static constexpr float SHORT_LINE = 0.1f;
    // The trace stays this long, then loses TRACE_FADE alpha per second; it grows longer and thinner by
    // TRACE_GROWTH a frame.
    static constexpr float TRACE_HOLD = 0.2f;
    static constexpr float TRACE_FADE = 4.0f;
    static constexpr float TRACE_GROWTH = 0.05f;

    bool isActive = false;
    // The trace's own colour in the current effect.
    Color sliceColor;
    Vec2 pointA;
    Vec2 pointB;
    // Per slice effect id.
    std::vector<EffectSounds> effectData{{{SFX::slice}, {}}};
    int32_t currentEffectId = 0;
    // The next of the effect's after-cut sounds.
    int32_t index = 0;

    // What is drawn: the line from pointA to pointB with its markers, the finger's trail, the trace.
    bool lineShown = false;
    bool trailEmitting = false;
    Vec2 fingerPosition;
    Trace trace;

    void Awake() override;
    void OnDestroy() override;

    // Takes the player's stored slice effect.
    void Init();
    // An id without an effect falls back to effect 0, with "SET EFFECT ERROR:" in the log.
    void SetEffect(int32_t id);
    // Starts the line on a press; ends it on a release, with the trace and the sounds when the swipe cut.
    void SetActiveLine(bool active, bool isCut);
    // The swipe's two ends while the line is active.
    void UpdatePointer(Vec2 start, Vec2 end);

private:
    const EffectSounds* CurrentSounds() const;
    void PlayCutSounds();
    void ShowTrace();
    Routine FadeTrace(uint32_t showing);
    Routine PlayAfterSound();

    uint32_t traceShowing_ = 0;
};
