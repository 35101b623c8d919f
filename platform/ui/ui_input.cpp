/*
 * Turns the pointer's state into press, drag and click calls on interface components, at most once
 * per frame number. Process runs Press or Move and then, if the pointer went up, Release, so a
 * press and release within one frame are both delivered. Press records the node that was hit and
 * the component that accepted it; Move and Release work from those records rather than from
 * whatever lies under the pointer later. The static questions run Process first, then read the
 * flags it leaves behind.
 */
#include "platform/ui/ui_input.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/game.h"
#include "platform/input/pointer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"

namespace {

// Enabled event systems, oldest first.
std::vector<UIInput*>& Inputs() {
    // Each thread keeps its own list, so an event system is found only from the thread that
    // enabled it.
    thread_local std::vector<UIInput*> inputs;
    return inputs;
}

bool IsSelfOrAbove(const Node& candidate, const Node* from) {
    for (; from != nullptr; from = from->parent()) {
        if (from == &candidate) {
            return true;
        }
    }
    return false;
}

// The first live handler on the node or above it that `take` accepts.
template <class Take>
Component* FindHandler(Node* from, Take take) {
    for (Node* at = from; at != nullptr; at = at->parent()) {
        for (const auto& component : at->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            // `take` delivers the event itself and returns the handler's answer, so a handler that
            // declines has still been called. The enabled check must come before it, or disabled
            // components would receive events.
            if (handler != nullptr && component->isActiveAndEnabled() && take(*handler)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

}  // namespace

UIInput::~UIInput() {
    Unlist();
}

void UIInput::OnEnable() {
    Inputs().push_back(this);
}

void UIInput::OnDisable() {
    Unlist();
}

void UIInput::Unlist() {
    auto& inputs = Inputs();
    // Does nothing when this object is not listed, so the destructor can call it after OnDisable
    // already has.
    inputs.erase(std::remove(inputs.begin(), inputs.end(), this), inputs.end());
}

UIInput* UIInput::Current() {
    return Inputs().empty() ? nullptr : Inputs().front();
}

bool UIInput::PointerOverInterface() {
    UIInput* input = Current();
    if (input == nullptr) {
        return false;
    }
    input->Process();
    return input->over_;
}

bool UIInput::TookThePress() {
    UIInput* input = Current();
    const Pointer* pointer = Pointer::Current();
    if (input == nullptr || pointer == nullptr) {
        return false;
    }
    input->Process();
    // The flag keeps its value until the next press, so without the held-or-up test an old press
    // would still count.
    return (pointer->held() || pointer->up()) && input->pressOnInterface_;
}

void UIInput::Process() {
    Game* game = Game::Current();
    const Pointer* pointer = Pointer::Current();
    if (game == nullptr || pointer == nullptr || game->clock().frameCount() == processedFrame_) {
        return;
    }
    // Recorded before any event goes out, so a handler that asks PointerOverInterface or
    // TookThePress does not start the frame's work again.
    processedFrame_ = game->clock().frameCount();
    const Vec2 at = pointer->canvasPosition();
    if (pointer->down()) {
        Press(at);
    } else if (pointer->held()) {
        Move(at);
    }
    if (pointer->up()) {
        Release(at);
    } else {
        // Release sets `over_` from its own raycast, so the search is made here only when the
        // pointer did not go up.
        over_ = Raycast(at) != nullptr;
    }
}

Graphic* UIInput::Raycast(Vec2 canvasPoint) {
    targets_.clear();
    Scene& scene = node().scene();
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        Collect(*scene.GetRoot(i));
    }
    // Later in the collected order is drawn later, so on top among equal sort keys.
    Graphic* top = nullptr;
    for (Graphic* target : targets_) {
        // Layers are compared first and orders only on a tie: layer 1, order 0 beats layer 0,
        // order 5. The `<=` lets a later target replace an equal one. The hit test comes last, so
        // targets that could not win skip it.
        if ((top == nullptr || std::tie(top->sortingLayer, top->sortingOrder) <=
                                   std::tie(target->sortingLayer, target->sortingOrder)) &&
            target->IsHitBy(canvasPoint)) {
            top = target;
        }
    }
    return top;
}

void UIInput::Collect(const Node& from) {
    // Returning here leaves out the whole subtree, not just this node.
    if (!from.activeInHierarchy() || from.IsDestroyed()) {
        return;
    }
    for (const auto& component : from.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get());
            graphic != nullptr && graphic->raycastTarget && graphic->isActiveAndEnabled()) {
            targets_.push_back(graphic);
        }
    }
    for (size_t i = 0; i < from.childCount(); ++i) {
        Collect(*from.GetChild(i));
    }
}

PointerEvent UIInput::EventAt(Vec2 at) const {
    return {at, pressPosition_, at - lastPosition_};
}

void UIInput::Press(Vec2 at) {
    pressPosition_ = at;
    // Starting from the press point keeps the first movement delta from spanning the jump since an
    // earlier press.
    lastPosition_ = at;
    dragTried_ = false;
    dragged_ = nullptr;
    Graphic* hit = Raycast(at);
    pressOnInterface_ = hit != nullptr;
    pressNode_ = hit != nullptr ? &hit->node() : nullptr;
    const PointerEvent event = EventAt(at);
    // The accepting handler may sit on a parent of the node hit; null means none took the press,
    // though a drag can still begin from `pressNode_`.
    pressed_ = hit == nullptr ? nullptr : FindHandler(&hit->node(), [&event](PointerHandler& handler) {
        return handler.OnPointerDown(event);
    });
}

void UIInput::Move(Vec2 at) {
    // The distance must exceed the threshold, so exactly 8 units is still a press. One attempt is
    // made per press, even if no handler wants the drag.
    if (!dragTried_ && pressNode_ && Distance(at, pressPosition_) > DRAG_THRESHOLD) {
        dragTried_ = true;
        const PointerEvent event = EventAt(at);
        dragged_ = FindHandler(pressNode_.Get(),
                               [&event](PointerHandler& handler) { return handler.OnBeginDrag(event); });
        // Once a drag is accepted the pressed control gets its pointer-up now and is forgotten, so
        // the later release cannot click it.
        if (dragged_ && pressed_) {
            dynamic_cast<PointerHandler*>(pressed_.Get())->OnPointerUp(event);
            pressed_ = nullptr;
        }
    }
    // Also runs in the frame the drag begins. With a press at x = 0 and moves to 5 and then 10,
    // the drag begins at 10 and its first delta is 5, not 10.
    if (auto* drag = dynamic_cast<PointerHandler*>(dragged_.Get())) {
        drag->OnDrag(EventAt(at));
    }
    lastPosition_ = at;
}

void UIInput::Release(Vec2 at) {
    const PointerEvent event = EventAt(at);
    if (auto* drag = dynamic_cast<PointerHandler*>(dragged_.Get())) {
        drag->OnEndDrag(event);
    }
    // Searched after the drag has ended, so the result reflects changes made by OnEndDrag.
    Graphic* hit = Raycast(at);
    over_ = hit != nullptr;
    if (auto* press = dynamic_cast<PointerHandler*>(pressed_.Get())) {
        press->OnPointerUp(event);
        // The release must land on the pressed control itself or on something inside it.
        if (hit != nullptr && IsSelfOrAbove(pressed_->node(), &hit->node()) && pressed_) {
            press->OnPointerClick(event);
        }
    }
    pressed_ = nullptr;
    dragged_ = nullptr;
    pressNode_ = nullptr;
}
