/*
 * Runs the shared opening and closing of the spend dialogs. Active registers with the back key,
 * stops cutting and calls the subclass's Refresh, which can feed ShowCount; Close allows cutting
 * again, and Deactive tells the heads-up display.
 */
#include "hud/spend_panel.h"

#include <string>

#include "audio_fx/sound_manager.h"
#include "base/i_game_flow.h"
#include "hud/game_ui.h"
#include "interface/back_button.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

void SpendPanel::Active() {
    SoundManager::Play(SFX::popUpOpen, OPEN_VOLUME);
    BackButton::Register(*this);
    node().SetActive(true);
    if (IGameFlow::Instance != nullptr) {
        IGameFlow::Instance->canSlice = false;
    }
    // Refresh is virtual, so each dialog fills in its own count on every opening.
    Refresh();
}

void SpendPanel::Close() {
    SoundManager::Play(SFX::clickSFX, OPEN_VOLUME);
    Panel::Close();
    if (IGameFlow::Instance != nullptr) {
        IGameFlow::Instance->canSlice = true;
    }
}

void SpendPanel::Deactive() {
    Panel::Deactive();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->OnPopUpClosed();
    }
}

// The icon follows the total, the note and the button follow `usable`. With total 2 and usable
// false, the icon, "2" and the note all show and the button is disabled. Each reference may be
// unset.
void SpendPanel::ShowCount(int total, bool usable) {
    if (icon) {
        icon->SetActive(total > 0);
    }
    if (countText) {
        countText->text = std::to_string(total);
    }
    if (emptyNote) {
        emptyNote->SetActive(!usable);
    }
    if (useButton) {
        useButton->interactable = usable;
    }
}
