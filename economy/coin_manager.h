#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton_component.h"
#include "platform/scene/ref.h"

class CoinPanel;

// The coin balance and the counters that show it. Every earning and spending goes through SetCoin,
// which refreshes the counters and stores the new balance.
class CoinManager : public ComponentBase<CoinManager, SingletonComponent<CoinManager>> {
public:
    // Balances always show this many digits at least, the leading zeros dimmed.
    static constexpr size_t SHOWN_DIGITS = 5;
    static constexpr const char* ZERO_COLOR = "#1F3461";

    int32_t currentCoin = 0;
    std::vector<Ref<CoinPanel>> coinPanels;

    void Awake() override;

    int32_t GetCoin() const { return currentCoin; }
    // Adds `amount` (negative to spend), refreshes the counters and stores the balance.
    void SetCoin(int32_t amount);
    // Sets the balance to `coin`, refreshes the counters and stores it.
    void UpdateCoin(int32_t coin);
    // Shows the balance on every counter, in the order they registered.
    void UpdateText();
    // A counter that shows the balance from now on.
    void Register(CoinPanel& panel);

    // What a counter shows for `coin`: at least five digits, the padding zeros in the dim colour.
    static std::string CounterText(int32_t coin);

    // The balance, from the instance or, without one, from the profile.
    static int32_t Coins();
    // Takes `price` off the balance, through the instance when there is one.
    static void Spend(int32_t price) { Add(-price); }
    static void Add(int32_t delta);
};
