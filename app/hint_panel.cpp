#include "app/hint_panel.h"

#include <string>

#include "app/back_button.h"
#include "app/game_controller.h"
#include "app/game_ui.h"
#include "app/level_map.h"
#include "audio_fx/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "profile/pref_info.h"

bool HintPanel::CanUseHint() {
    if (PrefInfo::GetTotalHint() > 0) {
        return true;
    }
    const LevelMap* map =
        GameController::Instance != nullptr ? GameController::Instance->SelectedLevelMap() : nullptr;
    return map != nullptr && map->levelData != nullptr &&
           PrefInfo::IsHintUsedForThisLevel(map->levelData->level, map->levelData->mode);
}

void HintPanel::Active() {
    SoundManager::Play(SFX::popUpOpen, OPEN_VOLUME);
    BackButton::Register(*this);
    node().SetActive(true);
    if (GameController::Instance != nullptr) {
        GameController::Instance->canSlice = false;
    }
    Refresh();
}

void HintPanel::Refresh() {
    const int total = PrefInfo::GetTotalHint();
    const bool usable = CanUseHint();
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

void HintPanel::UseHint() {
    if (!CanUseHint()) {
        return;
    }
    Close();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->Hint();
    }
}

void HintPanel::Close() {
    SoundManager::Play(SFX::clickSFX, OPEN_VOLUME);
    Panel::Close();
    if (GameController::Instance != nullptr) {
        GameController::Instance->canSlice = true;
    }
}

void HintPanel::Deactive() {
    Panel::Deactive();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->OnPopUpClosed();
    }
}
