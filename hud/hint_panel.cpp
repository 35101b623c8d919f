/*
 * Decides whether the hint dialog's button may be used and passes the click on to GameUI.
 */
#include "hud/hint_panel.h"

#include "base/i_game_flow.h"
#include "hud/game_ui.h"
#include "level/level_map.h"
#include "profile/pref_info.h"

// The second case matches the free branch of HintManager::UseHint: with no hints left, a fully
// revealed level can still show its hint.
bool HintPanel::CanUseHint() {
    if (PrefInfo::GetTotalHint() > 0) {
        return true;
    }
    const LevelMap* map = IGameFlow::Instance != nullptr ? IGameFlow::Instance->SelectedLevelMap() : nullptr;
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
