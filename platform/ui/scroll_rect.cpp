/*
 * Moves `content` inside a viewport by drag, coasting, spring-back or a timed glide, always by
 * writing its anchoredPosition. Drag events place the content directly, while LateUpdate measures
 * the drag's speed and, once the drag is over, lets Settle spend it. BoundsOffset is the shared
 * measure of how far the content is out of place, used for both the drag's resistance and the
 * spring. Starting a drag stops a running glide, so the two do not both move the content.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/tween.h"
#include "platform/engine/game.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace {

// Below this speed, in canvas units a second, coasting stops.
constexpr float REST_SPEED = 1.0f;

// How far the content follows a drag of `overshoot` past the edge of a viewport `viewSize` long.
float RubberDelta(float overshoot, float viewSize) {
    // Keeps the division below from meeting a zero length.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Resistance grows with distance and the result stays below `viewSize`: 100 past the edge of a
    // 400 long view gives about 48.
    const float stretch = (1.0f - 1.0f / (std::abs(overshoot) * 0.55f / viewSize + 1.0f)) * viewSize;
    return std::copysign(stretch, overshoot);
}

// A critically damped spring towards `target`, which it never passes.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float seconds) {
    // The floor keeps a smooth time of 0 from dividing by zero; it then acts as a nearly instant
    // spring.
    const float omega = 2.0f / std::max(smoothTime, 0.0001f);
    const float x = omega * seconds;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (speed + omega * change) * seconds;
    speed = (speed - omega * pull) * decay;
    const float next = target + (change + pull) * decay;
    // True when the step would pass the target from either side; it then lands on it and the speed
    // is dropped.
    if ((target > current) == (next > target)) {
        speed = 0.0f;
        return target;
    }
    return next;
}

float Normalized(float viewMin, float contentMin, float hidden) {
    // With the view's min at 0, the content's min at -300 and 600 hidden this is 0.5. Content that
    // fits has nothing hidden and reads 0.
    return hidden > 0.0f ? (viewMin - contentMin) / hidden : 0.0f;
}

float UnscaledDelta() {
    Game* game = Game::Current();
    // Without a current game the delta is 0, which makes LateUpdate do nothing.
    return game != nullptr ? game->clock().unscaledDeltaTime() : 0.0f;
}

}  // namespace

void ScrollRect::Reflect(FieldVisitor& visitor) {
    visitor.Field("content", content);
    visitor.Field("viewport", viewport);
    visitor.Field("horizontal", horizontal);
    visitor.Field("vertical", vertical);
    visitor.Field("inertia", inertia);
    visitor.Field("decelerationRate", decelerationRate);
    visitor.Field("elasticity", elasticity);
}

void ScrollRect::Awake() {
    RectTransform* view = View();
    if (view == nullptr) {
        Log::Current().Error("Scroll view '" + node().name + "' has no viewport rect; it cannot scroll");
        return;
    }
    if (view->GetComponent<RectMask>() == nullptr) {
        view->node().AddComponent<RectMask>();
    }
    // Only reported here; the methods that move the content check for it themselves.
    if (!content) {
        Log::Current().Error("Scroll view '" + node().name + "' has no content; it cannot scroll");
    }
}

RectTransform* ScrollRect::View() const {
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

// Returns the move that would bring the content back into bounds, zero on an axis that is in
// bounds or does not scroll.
Vec2 ScrollRect::BoundsOffset() const {
    const RectTransform* view = View();
    if (view == nullptr || !content) {
        return {};
    }
    const UIRect v = view->Rect();
    const UIRect c = content->Rect();
    Vec2 offset;
    // Content that fits is held to the left edge, and on the y axis below to the top edge, since y
    // grows upwards. In a view spanning 0..400, content whose top is at 350 gets +50.
    if (c.size().x <= v.size().x || c.min.x > v.min.x) {
        offset.x = v.min.x - c.min.x;
    } else if (c.max.x < v.max.x) {
        offset.x = v.max.x - c.max.x;
    }
    if (c.size().y <= v.size().y || c.max.y < v.max.y) {
        offset.y = v.max.y - c.max.y;
    } else if (c.min.y > v.min.y) {
        offset.y = v.min.y - c.min.y;
    }
    return {horizontal ? offset.x : 0.0f, vertical ? offset.y : 0.0f};
}

bool ScrollRect::OnBeginDrag(const PointerEvent&) {
    if (!content || View() == nullptr) {
        return false;
    }
    // Comes before the start position is read, so a running glide cannot move the content after
    // that.
    StopGlide();
    dragging_ = true;
    velocity = {};
    // The content follows the finger from where it went down, the distance before the drag began included.
    dragStartContent_ = content->anchoredPosition;
    // Makes the first speed measured in LateUpdate cover only movement since the drag began.
    previousPosition_ = content->anchoredPosition;
    return true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) {
        return;
    }
    // Uses the whole distance from the press rather than the last delta, so the resistance added
    // below never builds up from event to event.
    Vec2 moved = dragStartContent_ + (event.position - event.pressPosition);
    const Vec2 current = content->anchoredPosition;
    content->anchoredPosition = {horizontal ? moved.x : current.x, vertical ? moved.y : current.y};
    // Measured after the unresisted position is written, because it reads the content's rect.
    const Vec2 offset = BoundsOffset();
    const Vec2 viewSize = View()->Rect().size();
    // The offset points back inside, so adding it removes the overshoot and subtracting its
    // RubberDelta gives part of it back: 100 too far in a 400 wide view ends about 48 too far.
    content->anchoredPosition.x += offset.x - RubberDelta(offset.x, viewSize.x);
    content->anchoredPosition.y += offset.y - RubberDelta(offset.y, viewSize.y);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    // `velocity` is kept, so the content leaves the drag at the speed it had.
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    const float seconds = UnscaledDelta();
    // A zero delta must stop here, as the drag branch divides by it.
    if (!content || seconds <= 0.0f) {
        return;
    }
    if (dragging_) {
        const Vec2 speed = (content->anchoredPosition - previousPosition_) / seconds;
        // Smooths the speed over several frames: a 0.02 s frame moves it a fifth of the way to the
        // new reading, and one of 0.1 s or more takes the reading whole.
        const float blend = std::min(seconds * 10.0f, 1.0f);
        velocity += (speed - velocity) * blend;
    } else {
        Settle(seconds);
    }
    previousPosition_ = content->anchoredPosition;
}

void ScrollRect::Settle(float seconds) {
    const Vec2 offset = BoundsOffset();
    Vec2 position = content->anchoredPosition;
    float* speeds[2] = {&velocity.x, &velocity.y};
    float* places[2] = {&position.x, &position.y};
    const float offsets[2] = {offset.x, offset.y};
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = *speeds[axis];
        float& place = *places[axis];
        if (!scrolls[axis]) {
            speed = 0.0f;
        } else if (offsets[axis] != 0.0f) {
            place = SmoothDamp(place, place + offsets[axis], speed, elasticity, seconds);
        } else if (inertia) {
            // The rate is the share of speed left after one second, so coasting slows alike at any
            // frame rate.
            speed *= std::pow(decelerationRate, seconds);
            // Decay alone never reaches zero, so slow movement is cut off.
            speed = std::abs(speed) < REST_SPEED ? 0.0f : speed;
            place += speed * seconds;
        } else {
            speed = 0.0f;
        }
    }
    content->anchoredPosition = position;
}

float ScrollRect::NormalizedPosition(float Vec2::*axis) const {
    const RectTransform* view = View();
    if (view == nullptr || !content) {
        return 0.0f;
    }
    const UIRect v = view->Rect();
    const UIRect c = content->Rect();
    return Normalized(v.min.*axis, c.min.*axis, c.size().*axis - v.size().*axis);
}

void ScrollRect::SetNormalizedPosition(float Vec2::*axis, float normalized) {
    const RectTransform* view = View();
    if (view == nullptr || !content) {
        return;
    }
    const UIRect v = view->Rect();
    const UIRect c = content->Rect();
    // Clamped so content smaller than the view gives no negative range.
    const float hidden = std::max(c.size().*axis - v.size().*axis, 0.0f);
    const float wanted = v.min.*axis - std::clamp(normalized, 0.0f, 1.0f) * hidden;
    // Moves by the difference between rects, so the content's anchors and pivot need not be known.
    // For a view at 0..400 and content 1000 long, 0.25 wants the content's min at -150.
    content->anchoredPosition.*axis += wanted - c.min.*axis;
    // Otherwise leftover speed would carry the content away from the place just set.
    velocity.*axis = 0.0f;
}

void ScrollRect::ScrollTo(float normalized, float seconds) {
    Game* game = Game::Current();
    // When both axes scroll, the vertical one is used.
    const auto axis = vertical ? &Vec2::y : &Vec2::x;
    // With no game clock or an inactive node there is no glide, so the content jumps straight to
    // the end.
    if (game == nullptr || !node().activeInHierarchy()) {
        SetNormalizedPosition(axis, normalized);
        return;
    }
    // An earlier glide would go on writing its own positions against the new one.
    StopGlide();
    const float from = NormalizedPosition(axis);
    glide_ = StartRoutine(Tween::To(game->clock(), from, std::clamp(normalized, 0.0f, 1.0f), seconds,
                                    TweenTime::Real,
                                    [this, axis](float value) { SetNormalizedPosition(axis, value); }));
}

void ScrollRect::StopGlide() {
    // Zero means no glide is held, also when the routine ended within its start.
    if (glide_ != RoutineId{}) {
        StopRoutine(glide_);
        glide_ = {};
    }
}
