#include "economy/reward_effect.h"

#include "app/coin_manager.h"

void RewardEffect::SetUp(int amount, PrizeType type, Vec2 from, bool quick) {
    SetUp(amount, type, from, {}, quick);
}

void RewardEffect::SetUp(int amount, PrizeType, Vec2, Vec2, bool) {
    if (!isActive && amount > 0) {
        CoinManager::Add(amount);
    }
}
