#include "app/game_ui.h"

#include "app/coin_manager.h"
#include "app/game_controller.h"
#include "platform/input/pointer.h"

void GameUI::SetUp(const LevelData& levelData) {
    shownLevel = levelData.level;
    shownMode = levelData.mode;
    resultShown = false;
}

void GameUI::Update() {
    const Pointer* pointer = Pointer::Current();
    if (resultShown && pointer != nullptr && pointer->up() && GameController::Instance != nullptr) {
        resultShown = false;
        GameController::Instance->NextLevel();
    }
}

void GameUI::ShowResult(int, int coin, int bonus, int totalStar) {
    StartRoutine(PayOutLater(coin + bonus, totalStar));
}

Routine GameUI::PayOutLater(int amount, int totalStar) {
    co_await Wait::seconds(RESULT_WAIT);
    if (CoinManager::Instance != nullptr) {
        CoinManager::Instance->SetCoin(amount);
    }
    resultStars = totalStar;
    resultShown = true;
}
