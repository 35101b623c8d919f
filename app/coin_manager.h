#pragma once

#include <cstdint>

#include "app/singleton_component.h"

// The coin balance. Every earning and spending goes through SetCoin, which stores the new balance.
class CoinManager : public ComponentBase<CoinManager, SingletonComponent<CoinManager>> {
public:
    int32_t currentCoin = 0;

    void Awake() override;
    // Adds `delta` (negative to spend), refreshes the counter and stores the balance.
    void SetCoin(int32_t delta);
    // Refreshes the coin counter on screen.
    virtual void UpdateText() {}

    // The balance, from the instance or, without one, from the profile.
    static int32_t Coins();
    // Takes `price` off the balance, through the instance when there is one.
    static void Spend(int32_t price) { Add(-price); }
    static void Add(int32_t delta);
};
