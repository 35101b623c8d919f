#pragma once

#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/routine_scheduler.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_rect.h"

class RectTransform;

// Lets the player drag a content rect larger than its viewport (the node's own rect unless set), which
// masks it. Let go, the content coasts on, slowing by `decelerationRate` (the share of speed kept after a
// second); dragged past an edge it stretches less and less, then springs back within about `elasticity`
// seconds. Runs on real time, so lists scroll while the game is paused.
class ScrollRect : public ComponentBase<ScrollRect>, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float elasticity = 0.1f;
    // Canvas units a second.
    Vec2 velocity;

    void Reflect(FieldVisitor& visitor) override;
    void Awake() override;
    void LateUpdate() override;

    // 0 shows the bottom of the content, 1 its top.
    float verticalNormalizedPosition() const { return NormalizedPosition(&Vec2::y); }
    void SetVerticalNormalizedPosition(float normalized) { SetNormalizedPosition(&Vec2::y, normalized); }
    // 0 shows the left of the content, 1 its right.
    float horizontalNormalizedPosition() const { return NormalizedPosition(&Vec2::x); }
    void SetHorizontalNormalizedPosition(float normalized) { SetNormalizedPosition(&Vec2::x, normalized); }
    // Glides to the normalized position along the scrolling axis (vertical when both scroll).
    void ScrollTo(float normalized, float seconds = 0.3f);
    bool isDragging() const { return dragging_; }

    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    RectTransform* View() const;
    // How far the content must move for the viewport to lie within it (keeping the content's top left
    // at the viewport's when it is smaller).
    Vec2 BoundsOffset() const;
    // Along one axis, `&Vec2::x` or `&Vec2::y`: 0 shows the content's low end, 1 its high end.
    float NormalizedPosition(float Vec2::*axis) const;
    void SetNormalizedPosition(float Vec2::*axis, float normalized);
    void Settle(float seconds);
    void StopGlide();

    bool dragging_ = false;
    Vec2 dragStartContent_;
    Vec2 previousPosition_;
    RoutineId glide_{};
};
