/*
 * Keeps the balance in memory and in the profile in step: Awake loads it, SetCoin writes each
 * change back, and the static calls use the profile directly when there is no instance.
 */
#include "app/coin_manager.h"

#include "profile/pref_info.h"

void CoinManager::Awake() {
    SingletonComponent::Awake();
    currentCoin = PrefInfo::GetCoin();
}

void CoinManager::SetCoin(int32_t delta) {
    currentCoin += delta;
    UpdateText();
    PrefInfo::SetCoin(currentCoin);
}

int32_t CoinManager::Coins() {
    return Instance != nullptr ? Instance->currentCoin : PrefInfo::GetCoin();
}

void CoinManager::Add(int32_t delta) {
    if (Instance != nullptr) {
        Instance->SetCoin(delta);
    } else {
        PrefInfo::SetCoin(PrefInfo::GetCoin() + delta);
    }
}
