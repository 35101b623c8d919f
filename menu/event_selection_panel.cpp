/*
 * Runs the carousel as one horizontal offset: dragging moves the strip freely, and letting go
 * rounds that offset to an event and glides there. The drag handlers feed PlaceHolder, then
 * ToEvent picks selectedIndex, relights the dots through SetIndex and starts SlideTo, which writes
 * selectedMode once the strip has arrived. canChange bars a second settle while a slide runs, and
 * press lets a finger stop the slide and take the strip back.
 */
#include "menu/event_selection_panel.h"

#include <algorithm>
#include <cmath>

#include "audio_fx/sound_manager.h"
#include "interface/back_button.h"
#include "platform/anim/tween.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_image.h"

void EventSelectionPanel::Active() {
    BackButton::Register(*this);
    // The node goes active before SetIndex, which returns without touching the dots while the node
    // is inactive.
    node().SetActive(true);
    PlaceHolder(-SPACING * static_cast<float>(selectedIndex));
    SetIndex();
    canChange = true;
}

void EventSelectionPanel::Deactive() {
    BackButton::Release();
    node().SetActive(false);
}

void EventSelectionPanel::Close() {
    SoundManager::Play(SFX::clickSFX, 1.0f);
    Back();
    BackButton::Pop(*this);
}

void EventSelectionPanel::StopDotFades() {
    for (RoutineId fade : dotFades_) {
        StopRoutine(fade);
    }
    dotFades_.clear();
}

void EventSelectionPanel::SetIndex() {
    // Old fades stop first, so that two tweens do not write the same dot's alpha; the new ones
    // start from the alpha reached so far.
    StopDotFades();
    if (!node().activeInHierarchy()) {
        return;
    }
    for (size_t i = 0; i < dots.size(); ++i) {
        const UIImage* dot = dots[i].Get();
        if (dot == nullptr) {
            continue;
        }
        const float target = static_cast<int>(i) == selectedIndex ? 1.0f : DOT_DIM;
        Ref<UIImage> faded = dots[i];
        dotFades_.push_back(StartRoutine(Tween::To(scene().clock(), dot->color.a, target, DOT_FADE_TIME,
                                                   TweenTime::Real, [faded](float alpha) {
                                                       if (UIImage* image = faded.Get()) {
                                                           image->color.a = alpha;
                                                       }
                                                   })));
    }
}

// The strip settles on the event nearest to where it was let go, the first or last one when it was
// dragged past the ends.
void EventSelectionPanel::ToEvent() {
    if (!canChange) {
        return;
    }
    canChange = false;
    const int along = -static_cast<int>(HolderX());
    const int last = static_cast<int>(mode.size()) - 1;
    const int spacing = static_cast<int>(SPACING);
    // Adding half a spacing rounds to the nearest stop: x = -130 gives (130 + 100) / 200 = 1,
    // while x = -90 gives 0. Dragged past the end, x = -500 gives 3 and is clamped to the last
    // index, 1.
    selectedIndex = std::clamp((along + spacing / 2) / spacing, 0, last);
    SetIndex();
    if (slide_ != 0) {
        StopRoutine(slide_);
    }
    slide_ = StartRoutine(SlideTo(selectedIndex));
}

Routine EventSelectionPanel::SlideTo(int index) {
    const float target = -SPACING * static_cast<float>(index);
    while (std::abs(HolderX() - target) > SNAP_DISTANCE) {
        // A press ends the slide where it is and frees canChange, so the drag that follows can
        // settle again; selectedMode keeps its earlier value.
        if (press) {
            slide_ = 0;
            canChange = true;
            co_return;
        }
        PlaceHolder(HolderX() + (target - HolderX()) * SLIDE_FACTOR);
        co_await Wait::frame();
    }
    PlaceHolder(target);
    selectedMode = mode[static_cast<size_t>(index)];
    slide_ = 0;
    canChange = true;
}

void EventSelectionPanel::PlaceHolder(float x) {
    if (Node* strip = holder.Get()) {
        strip->transform().SetLocalPosition({x, strip->transform().localPosition().y});
    }
}

float EventSelectionPanel::HolderX() const {
    const Node* strip = holder.Get();
    return strip != nullptr ? strip->transform().localPosition().x : 0.0f;
}

bool EventSelectionPanel::OnPointerDown(const PointerEvent&) {
    OnPressed();
    return true;
}

void EventSelectionPanel::OnPointerUp(const PointerEvent&) {
    OnReleased();
}

bool EventSelectionPanel::OnBeginDrag(const PointerEvent&) {
    return true;
}

void EventSelectionPanel::OnDrag(const PointerEvent& event) {
    PlaceHolder(HolderX() + event.delta.x);
}

void EventSelectionPanel::OnEndDrag(const PointerEvent&) {
    // press must be cleared before ToEvent, or the new slide would see it and stop at once.
    OnReleased();
    ToEvent();
}
