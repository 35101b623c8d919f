/*
 * Switches a panel's node on and off and keeps the back key in step with it. Closing has two
 * paths: with a usable Animator only the trigger is set, and the node goes off later, when the
 * animation sends its "Deactive" event; otherwise it goes off within the call.
 */
#include "interface/panel.h"

#include "audio_fx/sound_manager.h"
#include "interface/back_button.h"
#include "platform/anim/animator.h"

namespace {

// A controller without a "Close" transition would hold the trigger for ever and never end the panel.
bool CanPlayClose(const Animator* animator) {
    if (animator == nullptr || !animator->isActiveAndEnabled() || animator->controller == nullptr) {
        return false;
    }
    for (const AnimatorTransition& transition : animator->controller->transitions) {
        if (transition.trigger == "Close") {
            return true;
        }
    }
    return false;
}

}  // namespace

void Panel::Deactive() {
    BackButton::Release();
    node().SetActive(false);
}

void Panel::Active() {
    SoundManager::Play(SFX::popUpOpen, POP_UP_VOLUME);
    BackButton::Register(*this);
    node().SetActive(true);
}

void Panel::Back() {
    PlayClose();
    // On the path without an animation the node is already off when this sound is played.
    SoundManager::Play(SFX::popUpClose, POP_UP_VOLUME);
}

void Panel::Close() {
    Back();
    BackButton::Pop(*this);
}

bool Panel::OnAnimationEvent(std::string_view function) {
    if (function != "Deactive") {
        return false;
    }
    Deactive();
    return true;
}

void Panel::PlayClose() {
    if (auto* animator = GetComponent<Animator>(); CanPlayClose(animator)) {
        animator->SetTrigger("Close");
    } else {
        Deactive();
    }
}
