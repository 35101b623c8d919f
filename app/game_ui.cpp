#include "app/game_ui.h"

#include "app/coin_manager.h"

void GameUI::ShowResult(int, int coin, int bonus, int) {
    StartRoutine(PayOutLater(coin + bonus));
}

Routine GameUI::PayOutLater(int amount) {
    co_await Wait::seconds(RESULT_WAIT);
    if (CoinManager::Instance != nullptr) {
        CoinManager::Instance->SetCoin(amount);
    }
}
