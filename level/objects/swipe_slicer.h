#pragma once

#include <functional>

#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Hint;
class HintSegment;
class Pointer;
class SliceListener;

// The two ends of a cut, in world units.
struct SlicePair {
    Vec2 a;
    Vec2 b;
};

// One straight swipe is one cut: the player presses, drags and releases, and the segment from the press
// point to the release point cuts every cuttable block it crosses. Reads the pointer after all other
// per-frame work while the in-game flow allows cutting. The first body a swipe crosses has the level take
// its rewind snapshot before any piece exists, so a swipe that cuts takes exactly one snapshot; a swipe that
// cut anything is counted once. While a hint is on display, the swipe's ends snap to its revealed segments.
class SwipeSlicer : public ComponentBase<SwipeSlicer> {
public:
    static inline thread_local SwipeSlicer* Instance = nullptr;

    // A swipe end this close to a shown hint segment's end starts or stops exactly there.
    static constexpr float SNAP_DISTANCE = 0.3f;
    // A swipe that ended on a hint segment and is longer than this hides that segment.
    static constexpr float HINT_DONE_LENGTH = 0.7f;
    // A refused swipe longer than this warns about the cut limit; a tap does not.
    static constexpr float WARNING_LENGTH = 0.35f;

    // The segment being swiped or cut; the slice line draws its trace along it.
    SlicePair pair;
    bool mouseDown = false;
    // The ends handed to the slice line.
    Vec2 currentPosA;
    Vec2 currentPosB;
    // Runs once, on the next swipe that cuts, after its snapshot.
    std::function<void()> call;
    // The current cut has taken its snapshot.
    bool isCheck = false;

    void Awake() override { Instance = this; }
    void OnDestroy() override;
    void LateUpdate() override;

    void UpdateSwipe(const Pointer& pointer);
    // Cuts every cuttable body the segment crosses; true when anything was cut.
    bool CutAlong(const SlicePair& cut);
    // Called by the slicer for each body about to be cut.
    void OnProperCut();
    void AddEvent(std::function<void()> callback) { call = std::move(callback); }
    // Cuts along a given segment as if it had been swiped.
    bool Slice(Vec2 a, Vec2 b);

    // The hint segment whose end the drag last snapped to, or null.
    HintSegment* currentHintSegment() const;

private:
    void Press(Vec2 at, const SliceListener& flow);
    void Release(SliceListener& flow);
    void Hold(Vec2 at, const SliceListener& flow);
    void DropSwipe();
    Vec2 Snap(Vec2 at, const SliceListener& flow, bool remember);
    void ForgetHintSegment();

    Ref<Hint> snappedHint_;
    int snappedSegment_ = -1;
};
