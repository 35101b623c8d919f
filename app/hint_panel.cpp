/*
 * Decides from the profile whether a hint may be used, and passes the request to GameUI once the
 * panel is closed.
 */
#include "app/hint_panel.h"

#include "app/game_controller.h"
#include "app/game_ui.h"
#include "app/level_map.h"
#include "profile/pref_info.h"

bool HintPanel::CanUseHint() {
    if (PrefInfo::GetTotalHint() > 0) {
        return true;
    }
    const LevelMap* map =
        GameController::Instance != nullptr ? GameController::Instance->SelectedLevelMap() : nullptr;
    // With no hints left, a level whose hint was used before still qualifies, so Refresh can show
    // a count of 0 together with true.
    return map != nullptr && map->levelData != nullptr &&
           PrefInfo::IsHintUsedForThisLevel(map->levelData->level, map->levelData->mode);
}

void HintPanel::Refresh() {
    ShowCount(PrefInfo::GetTotalHint(), CanUseHint());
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
