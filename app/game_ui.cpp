/*
 * Carries a won level to the next one: ShowResult starts a delayed routine that either hands over
 * to the result panel or pays out itself and raises resultShown, the flag Update waits for.
 */
#include "app/game_ui.h"

#include "app/coin_manager.h"
#include "app/game_controller.h"
#include "app/result_panel.h"
#include "platform/input/pointer.h"

void GameUI::SetUp(const LevelData& levelData) {
    shownLevel = levelData.level;
    shownMode = levelData.mode;
    resultShown = false;
}

void GameUI::Update() {
    const Pointer* pointer = Pointer::Current();
    if (resultShown && pointer != nullptr && pointer->up() && GameController::Instance != nullptr) {
        // Cleared before moving on, so one tap advances one level.
        resultShown = false;
        GameController::Instance->NextLevel();
    }
}

void GameUI::ShowResult(int level, int coin, int bonus, int totalStar) {
    StartRoutine(PayOutLater(level, coin, bonus, totalStar));
}

Routine GameUI::PayOutLater(int level, int coin, int bonus, int totalStar) {
    co_await Wait::seconds(RESULT_WAIT);
    if (ResultPanel::Instance != nullptr) {
        ResultPanel::Instance->Active();
        ResultPanel::Instance->SetUp(level, coin, bonus, totalStar);
        // The panel makes the payout itself; going on from here would add the coins twice.
        co_return;
    }
    if (CoinManager::Instance != nullptr) {
        CoinManager::Instance->SetCoin(coin + bonus);
    }
    resultStars = totalStar;
    resultShown = true;
}
