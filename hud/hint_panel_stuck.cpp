/*
 * Runs the dialog that offers a hint or a skip side by side. Refresh sets both halves from the
 * stored counts, and either choice closes the dialog, marks the flow and then calls GameUI.
 */
#include "hud/hint_panel_stuck.h"

#include <string>

#include "audio_fx/sound_manager.h"
#include "base/i_game_flow.h"
#include "hud/game_ui.h"
#include "hud/hint_panel.h"
#include "interface/back_button.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "profile/pref_info.h"

namespace {

// Badge and button are set apart because a hint can be free: with 0 hints on a level already paid
// for, the badge hides but the button still works.
void ShowCount(const Ref<Node>& icon, const Ref<Text>& text, const Ref<Button>& button, int total,
               bool usable) {
    if (icon) {
        icon->SetActive(total > 0);
    }
    if (text) {
        text->text = std::to_string(total);
    }
    if (button) {
        button->interactable = usable;
    }
}

}  // namespace

void HintPanel_Stuck::Active() {
    SoundManager::Play(SFX::clickSFX, SOUND_VOLUME);
    BackButton::Register(*this);
    node().SetActive(true);
    Refresh();
    SoundManager::Play(SFX::popUpOpen, SOUND_VOLUME);
}

void HintPanel_Stuck::Refresh() {
    ShowCount(hintIcon, hintCountText, hintButton, PrefInfo::GetTotalHint(), HintPanel::CanUseHint());
    const int skips = PrefInfo::GetTotalSkip();
    ShowCount(skipIcon, skipCountText, skipButton, skips, skips > 0);
}

void HintPanel_Stuck::ShowHint() {
    Close();
    // The flag is raised before GameUI acts, so it is already set while the hint is handled.
    MarkUsingHint();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->Hint();
    }
}

void HintPanel_Stuck::Skip() {
    Close();
    MarkUsingHint();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->Skip();
    }
}

void HintPanel_Stuck::Close() {
    SoundManager::Play(SFX::clickSFX, SOUND_VOLUME);
    Panel::Close();
}

void HintPanel_Stuck::MarkUsingHint() {
    if (IGameFlow::Instance != nullptr) {
        IGameFlow::Instance->isUsingHint = true;
    }
}
