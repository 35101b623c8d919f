/*
 * Turns pointer input into cuts. LateUpdate passes the pointer to UpdateSwipe, which takes a swipe
 * through Press, Hold and Release; mouseDown marks a swipe in progress and pair carries its ends.
 * Release leads to CutAlong, which Slice enters directly, so swiped and scripted cuts share the
 * same snapshot, line and counting steps. During a cut the slicer calls back into OnProperCut,
 * where isCheck lets just the first call act.
 */
#include "level/objects/swipe_slicer.h"

#include "level/hints/hint.h"
#include "level/level_map.h"
#include "level/objects/block.h"
#include "level/objects/slice_line.h"
#include "level/objects/slice_listener.h"
#include "platform/input/pointer.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/guarded_call.h"
#include "platform/scene/scene.h"
#include "platform/slicer/polygon_slicer.h"
#include "platform/slicer/sliceable_body.h"
#include "platform/ui/ui_input.h"

namespace {

// Each piece's copy of the block drives the piece's own body, not the body that was cut.
void BindBlockToPiece(Node& piece) {
    if (auto* block = piece.GetComponent<Block>()) {
        block->SetRigidbody(piece.GetComponent<Rigidbody2D>());
    }
}

// Null when the hint is not in use, no level is selected or the level has no hint; Snap then
// returns the pointer position unchanged.
Hint* ShownHint(const SliceListener& flow) {
    if (!flow.IsUsingHint2()) {
        return nullptr;
    }
    LevelMap* map = flow.SelectedLevelMap();
    return map != nullptr ? map->hint.Get() : nullptr;
}

}  // namespace

void SwipeSlicer::OnDestroy() {
    // Another slicer may have taken Instance in its Awake, and then it must stay.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SwipeSlicer::LateUpdate() {
    SliceListener* flow = SliceListener::Instance;
    const Pointer* pointer = Pointer::Current();
    if (flow == nullptr || pointer == nullptr) {
        return;
    }
    // A press the interface took (a button, a list) is never a cut.
    if (!flow->CanSlice() || UIInput::TookThePress()) {
        // The swipe is dropped, not released: with mouseDown cleared, letting go later cuts
        // nothing.
        DropSwipe();
        return;
    }
    UpdateSwipe(*pointer);
}

void SwipeSlicer::UpdateSwipe(const Pointer& pointer) {
    SliceListener* flow = SliceListener::Instance;
    if (flow == nullptr) {
        return;
    }
    const Vec2 at = pointer.worldPosition();
    if (pointer.down()) {
        Press(at, *flow);
    } else if (pointer.up() && mouseDown) {
        // Only a press this swipe saw ends in a cut: a release after a panel closed must not cut again along
        // the previous swipe.
        Release(*flow);
    }
    // Release has cleared mouseDown by now, so the release frame does not reach Hold; the cut ends
    // where the last Hold put pair.b.
    if (pointer.held() && mouseDown) {
        Hold(at, *flow);
    }
}

void SwipeSlicer::Press(Vec2 at, const SliceListener& flow) {
    ForgetHintSegment();
    mouseDown = true;
    if (SliceLine* line = SliceLine::Instance) {
        line->SetActiveLine(true, false);
    }
    // The start snaps without being remembered, since only the dragged end decides which hint
    // segment a swipe completes.
    pair.a = Snap(at, flow, false);
}

void SwipeSlicer::Release(SliceListener& flow) {
    mouseDown = false;
    const float length = Distance(pair.a, pair.b);
    // Length runs between the snapped ends, so 0.8 hides the segment and exactly 0.7 does not.
    // This comes before the cut limit is asked, so the segment hides even when the cut is refused
    // or hits nothing.
    if (HintSegment* segment = currentHintSegment(); segment != nullptr && length > HINT_DONE_LENGTH) {
        segment->Deactive();
        ForgetHintSegment();
    }
    const LevelMap* map = flow.SelectedLevelMap();
    // Without a level there is no limit to ask, and the cut goes ahead. CutAlong switches the line
    // off itself.
    if (map == nullptr || map->CanSlice()) {
        CutAlong(pair);
        return;
    }
    // The line ends with the swipe either way; only a real swipe is worth a warning.
    if (SliceLine* line = SliceLine::Instance) {
        line->SetActiveLine(false, false);
    }
    if (length > WARNING_LENGTH) {
        flow.MaxWarning();
    }
}

void SwipeSlicer::Hold(Vec2 at, const SliceListener& flow) {
    // Forgotten on every update and set again by Snap, so dragging away from a hint end leaves no
    // segment to hide.
    ForgetHintSegment();
    pair.b = Snap(at, flow, true);
    mouseDown = true;
    currentPosA = pair.a;
    currentPosB = pair.b;
    if (SliceLine* line = SliceLine::Instance) {
        line->UpdatePointer(pair.a, pair.b);
    }
}

void SwipeSlicer::DropSwipe() {
    // LateUpdate comes here each time cutting is not allowed; without a swipe in progress the line
    // is left alone.
    if (!mouseDown) {
        return;
    }
    mouseDown = false;
    ForgetHintSegment();
    if (SliceLine* line = SliceLine::Instance) {
        line->SetActiveLine(false, false);
    }
}

Vec2 SwipeSlicer::Snap(Vec2 at, const SliceListener& flow, bool remember) {
    Hint* hint = ShownHint(flow);
    if (hint == nullptr) {
        return at;
    }
    // The nearest revealed end within reach of where the pointer is.
    Vec2 snapped = at;
    // The reach shrinks with each closer end: with ends at 0.25 and 0.1, the first is taken and
    // the second replaces it. An end at exactly 0.3 is out of reach, and of two equally near ends
    // the first found stays. Distances are measured from the pointer, not from the end already
    // chosen.
    float best = SNAP_DISTANCE;
    for (const auto& segment : hint->list) {
        if (!segment->isActivated) {
            continue;
        }
        for (const Vec2 end : {segment->WorldPointA(), segment->WorldPointB()}) {
            if (const float distance = Distance(end, at); distance < best) {
                best = distance;
                snapped = end;
                if (remember) {
                    snappedHint_ = hint;
                    snappedSegment_ = segment->index;
                }
            }
        }
    }
    return snapped;
}

HintSegment* SwipeSlicer::currentHintSegment() const {
    // The segment is kept as an index and looked up on each call, so it is checked against the
    // hint's present count; -1 means none.
    if (!snappedHint_ || snappedSegment_ < 0 || snappedSegment_ >= snappedHint_->Count()) {
        return nullptr;
    }
    return snappedHint_->list[static_cast<size_t>(snappedSegment_)].get();
}

void SwipeSlicer::ForgetHintSegment() {
    snappedHint_ = {};
    snappedSegment_ = -1;
}

bool SwipeSlicer::CutAlong(const SlicePair& cut) {
    // Stored before the line is told, because SliceLine reads pair to place the trace, also for a
    // scripted cut.
    pair = cut;
    PolygonSlicer slicer(scene());
    const auto results = slicer.CutAll(
        pair.a, pair.b, PolygonSlicer::LayerBit(SliceableBody::CUTTABLE_LAYER),
        [this](Node&) { OnProperCut(); }, BindBlockToPiece);
    const bool sliced = PolygonSlicer::AnyPieces(results);
    // Cleared once the slicer is done, so the next cut takes its own snapshot.
    isCheck = false;
    if (SliceLine* line = SliceLine::Instance) {
        line->SetActiveLine(false, sliced);
    }
    // Counted here and not per body: a swipe through three blocks is one slice, and one through
    // empty space is none.
    if (SliceListener* flow = SliceListener::Instance; sliced && flow != nullptr) {
        flow->DoSlice();
    }
    return sliced;
}

void SwipeSlicer::OnProperCut() {
    // Three crossed bodies mean three calls; the second and third stop here, because a later
    // snapshot would hold a level already partly cut.
    if (isCheck) {
        return;
    }
    isCheck = true;
    Log::Current().Debug("DETECTED CUT");
    if (SliceListener* flow = SliceListener::Instance) {
        if (LevelMap* map = flow->SelectedLevelMap()) {
            GuardedCall(*this, "Rewind snapshot", [map] { map->MakeClone(); });
        }
    }
    if (call) {
        // Cleared first, so the callback may register another.
        const std::function<void()> once = std::move(call);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        call = nullptr;
        GuardedCall(*this, "First cut", once);
    }
}

bool SwipeSlicer::Slice(Vec2 a, Vec2 b) {
    return CutAlong({a, b});
}
