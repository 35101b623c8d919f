/*
 * Routes a prize by its type: hints and skips go to the hint counter, and are dropped when there
 * is none, while coins go to CoinManager.
 */
#include "economy/prize_grant.h"

#include "base/i_hint_counter.h"
#include "economy/coin_manager.h"

void PrizeGrant::Grant(int amount, PrizeType type) {
    switch (type) {
        case PrizeType::Hint:
            if (IHintCounter::Instance != nullptr) {
                IHintCounter::Instance->GetMoreHint(amount);
            }
            break;
        case PrizeType::Skip:
            if (IHintCounter::Instance != nullptr) {
                IHintCounter::Instance->GetMoreSkip(amount);
            }
            break;
        case PrizeType::Coin:
            CoinManager::Add(amount);
            break;
        // A spin grants nothing here, whatever the amount.
        case PrizeType::Spin:
            break;
    }
}
