/*
 * Keeps the balance in memory, loaded from the profile in Awake, and passes each change on to the
 * registered counters and back to the profile. The static functions work without an instance too,
 * by going to the profile directly.
 */
#include "economy/coin_manager.h"

#include <algorithm>

#include "economy/coin_panel.h"
#include "profile/pref_info.h"

void CoinManager::Awake() {
    SingletonComponent::Awake();
    currentCoin = PrefInfo::GetCoin();
}

void CoinManager::SetCoin(int32_t amount) {
    UpdateCoin(Counter::Add(currentCoin, amount));
}

void CoinManager::UpdateCoin(int32_t coin) {
    currentCoin = coin;
    UpdateText();
    PrefInfo::SetCoin(currentCoin);
}

void CoinManager::UpdateText() {
    // Counters can be destroyed while still listed, so dead references are dropped before the loop
    // dereferences them.
    std::erase_if(coinPanels, [](const Ref<CoinPanel>& panel) { return !panel; });
    const std::string text = CounterText(currentCoin);
    for (const Ref<CoinPanel>& panel : coinPanels) {
        panel->UpdateCoin(text);
    }
}

void CoinManager::Register(CoinPanel& panel) {
    // A counter listed twice would be updated, and would pop, twice per change.
    if (std::find(coinPanels.begin(), coinPanels.end(), Ref<CoinPanel>(&panel)) == coinPanels.end()) {
        coinPanels.emplace_back(&panel);
    }
}

std::string CoinManager::CounterText(int32_t coin) {
    const std::string digits = std::to_string(coin);
    // 42 gets three zeros and 123456 none. The comparison comes first because the unsigned
    // subtraction would wrap for long numbers.
    const std::string zeros(digits.size() < SHOWN_DIGITS ? SHOWN_DIGITS - digits.size() : 0, '0');
    return std::string("<color=") + ZERO_COLOR + ">" + zeros + "</color>" + digits;
}

int32_t CoinManager::Coins() {
    return Instance != nullptr ? Instance->currentCoin : PrefInfo::GetCoin();
}

void CoinManager::Add(int32_t delta) {
    if (Instance != nullptr) {
        Instance->SetCoin(delta);
    } else {
        PrefInfo::AddCount(PrefKeys::COIN, delta);
    }
}
