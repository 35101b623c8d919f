#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/sfx.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class LineRenderer;
class Node;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// The drawn swipe: a scrolling line between two pointer markers while the player drags, sparkles along it
// and at the finger with a trail behind, and after a cut a burst of particles and a trace along the cut
// that lingers, fades and hides, with the cut sounds of the selected slice effect.
//
// Each slice effect is one pack under `packHolder` (child number = effect id), its children by position:
// 0 the line; 1 the line particles; 2 the trace holder, whose first child's first child carries the trace
// sprite; 3 the finger, whose first child carries the finger particles and under which a trail may be;
// 4 the cut particles, which a pack may leave out.
class SliceLine : public ComponentBase<SliceLine> {
public:
    // The sounds of one slice effect: one of `sfx` at random on each cut, then the next of `afterSfx`.
    struct EffectSounds {
        std::vector<SFX> sfx;
        std::vector<SFX> afterSfx;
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

    Ref<Node> startPosPointer;
    Ref<Node> endPosPointer;
    Ref<ParticleSystem> linePS;
    Ref<ParticleSystem> fingerPS;
    Ref<ParticleSystem> slicePs;
    // Every particle system of the cut particles, theirs first.
    std::vector<Ref<ParticleSystem>> sliceChildPs;
    Ref<Node> linePSHolder;
    Ref<Node> fingerHolder;
    // Also the line's material: its texture offset scrolls.
    Ref<LineRenderer> sliceLineLR;
    // Every line renderer of the line, its own first: a glow drawn with the line follows the same points.
    std::vector<Ref<LineRenderer>> sliceLineLayers;
    Ref<SpriteRenderer> lineTraceSR;
    Ref<Node> lineTraceHolder;
    bool isActive = false;
    // The trace's own colour in the current effect.
    Color sliceColor;
    Ref<TrailRenderer> trail;
    Ref<Node> packHolder;
    Vec2 pointA;
    Vec2 pointB;
    // Per slice effect id.
    std::vector<EffectSounds> effectData{{{SFX::slice}, {}}};
    int32_t currentEffectId = 0;
    // Repeats of the line's picture per second.
    float scrollSpeed = -0.4f;
    // The next of the effect's after-cut sounds.
    int32_t index = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Takes the player's stored slice effect.
    void Init();
    // An id without a complete pack or without sounds falls back to effect 0, with "SET EFFECT ERROR:" in
    // the log.
    void SetEffect(int32_t id);
    // Starts the line on a press; ends it on a release, with the trace, the cut particles and the sounds
    // when the swipe cut.
    void SetActiveLine(bool active, bool isCut);
    // The swipe's two ends while the line is active.
    void UpdatePointer(Vec2 start, Vec2 end);

private:
    struct Pack;

    void ShowOnly(int32_t id);
    void TakeParts(const Pack& pack);
    const EffectSounds* CurrentSounds() const;
    void EndLine();
    void PlayCutSounds();
    void PlayCutParticles(Vec2 a, Vec2 b);
    void ShowTrace(Vec2 a, Vec2 b);
    Routine FadeTrace(uint32_t showing);
    Routine PlayAfterSound();
    void SetLinePoints(std::span<const Vec2> points);
    void SetTrailEmitting(bool emitting);
    void SetMarkersShown(bool shown);

    uint32_t traceShowing_ = 0;
};
