/*
 * Spends and grants hints and skips, with PrefInfo holding the real counts and the members only
 * copies. UseHint decides whether a hint is free or paid and leaves the showing to OnHint, which
 * also records how far the level's solution is revealed. UseSkip goes through OnSkip to the game
 * flow. Grants write the new count and then refresh the badges.
 */
#include "hud/hint_manager.h"

#include "audio_fx/sound_manager.h"
#include "base/game_tables.h"
#include "base/i_game_flow.h"
#include "hud/game_ui.h"
#include "level/level_map.h"
#include "platform/log/log.h"
#include "profile/pref_info.h"

void HintManager::Awake() {
    SingletonComponent::Awake();
    IHintCounter::Register(this);
}

void HintManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    IHintCounter::Unregister(this);
}

void HintManager::Start() {
    totalHint = PrefInfo::GetTotalHint();
    totalSkip = PrefInfo::GetTotalSkip();
}

bool HintManager::UseHint(LevelMap* map) {
    // Lowered before the checks, so an early return leaves it false; OnHint raises it again.
    if (IGameFlow::Instance != nullptr) {
        IGameFlow::Instance->isUsingHint2 = false;
    }
    if (map == nullptr || map->levelData == nullptr) {
        return false;
    }
    totalHint = PrefInfo::GetTotalHint();
    selectedLevelMap = map;
    const LevelData& level = *map->levelData;
    // The level's hint is fully revealed already, so the count is not touched.
    if (PrefInfo::IsHintUsedForThisLevel(level.level, level.mode)) {
        OnHint(GameTables::TEST_MODE);
        return true;
    }
    // The order matters: OnHint runs only with a hint in stock, and the charge below follows only
    // when it succeeded.
    if (totalHint <= 0 || !OnHint(true)) {
        return false;
    }
    PrefInfo::SetTotalHint(--totalHint);
    return true;
}

bool HintManager::OnHint(bool ad) {
    IGameFlow* flow = IGameFlow::Instance;
    LevelMap* map = flow != nullptr ? flow->SelectedLevelMap() : nullptr;
    if (map == nullptr || map->levelData == nullptr) {
        Log::Current().Error("No level in play to show a hint on");
        return false;
    }
    flow->isUsingHint2 = true;
    const LevelData& level = *map->levelData;
    // Progress is stored as an index, so four hints give a last index of 3. A stored 2 becomes 3
    // on the next paid hint, which marks the level as used and makes later hints free.
    const int last = map->GetHintCount() - 1;
    if (ad && PrefInfo::GetLevelSingleHint(level.level, level.mode) < last) {
        PrefInfo::SetLevelSingleHint(level.level, level.mode,
                                     PrefInfo::GetLevelSingleHint(level.level, level.mode) + 1);
    }
    if (!map->ShowHint()) {
        return false;
    }
    const int revealed =
        GameTables::TEST_MODE_HINT ? last : PrefInfo::GetLevelSingleHint(level.level, level.mode);
    if (revealed >= last) {
        PrefInfo::SetLevelHint(level.level, level.mode);
    }
    SoundManager::Play(SFX::hint, HINT_VOLUME);
    return true;
}

bool HintManager::UseSkip(LevelMap* map) {
    if (map == nullptr) {
        return false;
    }
    totalSkip = PrefInfo::GetTotalSkip();
    selectedLevelMap = map;
    if (totalSkip <= 0) {
        return false;
    }
    OnSkip();
    PrefInfo::SetTotalSkip(--totalSkip);
    return true;
}

void HintManager::OnSkip() {
    if (IGameFlow::Instance == nullptr) {
        Log::Current().Error("No level in play to skip");
        return;
    }
    IGameFlow::Instance->SkipLevel();
}

// Adds to the stored count and not to the member, which may be out of date.
void HintManager::GetMoreHint(int amount) {
    totalHint = PrefInfo::GetTotalHint() + amount;
    PrefInfo::SetTotalHint(totalHint);
    RefreshBadges();
}

void HintManager::GetMoreSkip(int amount) {
    totalSkip = PrefInfo::GetTotalSkip() + amount;
    PrefInfo::SetTotalSkip(totalSkip);
    RefreshBadges();
}

void HintManager::ShowStuck() {
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->HintStuck();
    }
}

void HintManager::RefreshBadges() {
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->UpdateHintAndSkipInfo();
    }
}
