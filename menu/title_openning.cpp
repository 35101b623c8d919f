/*
 * Turns the animation events it knows by name into sounds; any other name returns false and plays
 * nothing.
 */
#include "menu/title_openning.h"

#include "audio_fx/sound_manager.h"
#include "platform/scene/node.h"

void TitleOpenning::BlinkSFX() {
    const Node* view = scrollView.Get();
    // The comparison is strict, so a view at exactly 317 keeps the blink silent.
    if (view == nullptr || view->transform().localPosition().y < BLINK_BELOW) {
        SoundManager::Play(SFX::blink, 0.1f);
    }
}

void TitleOpenning::CutSFX() {
    SoundManager::Play(SFX::slice, 0.9f);
}

bool TitleOpenning::OnAnimationEvent(std::string_view function) {
    if (function == "BlinkSFX") {
        BlinkSFX();
    } else if (function == "CutSFX") {
        CutSFX();
    } else {
        return false;
    }
    return true;
}
