/*
 * Blocks slicing while the skip question is open and shows whether a skip can be used. Active and
 * Close form a pair around canSlice, so a way out that bypasses Close would leave slicing off. The
 * stored skip count drives both the display and the check in UseSkip.
 */
#include "app/skip_panel.h"

#include <string>

#include "app/back_button.h"
#include "app/game_controller.h"
#include "app/game_ui.h"
#include "audio_fx/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "profile/pref_info.h"

void SkipPanel::Active() {
    SoundManager::Play(SFX::popUpOpen, OPEN_VOLUME);
    BackButton::Register(*this);
    node().SetActive(true);
    if (GameController::Instance != nullptr) {
        GameController::Instance->canSlice = false;
    }
    Refresh();
}

void SkipPanel::Refresh() {
    const int total = PrefInfo::GetTotalSkip();
    if (icon) {
        icon->SetActive(total > 0);
    }
    if (countText) {
        countText->text = std::to_string(total);
    }
    if (emptyNote) {
        emptyNote->SetActive(total <= 0);
    }
    if (useButton) {
        useButton->interactable = total > 0;
    }
}

// The count is checked again here, so a call that does not come through the button is also
// stopped. Closing comes first, so slicing is back on when GameUI handles the skip.
void SkipPanel::UseSkip() {
    if (PrefInfo::GetTotalSkip() <= 0) {
        return;
    }
    Close();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->Skip();
    }
}

void SkipPanel::Close() {
    SoundManager::Play(SFX::clickSFX, OPEN_VOLUME);
    Panel::Close();
    if (GameController::Instance != nullptr) {
        GameController::Instance->canSlice = true;
    }
}

void SkipPanel::Deactive() {
    Panel::Deactive();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->OnPopUpClosed();
    }
}
