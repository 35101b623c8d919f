#pragma once

#include "app/singleton_component.h"

// Hint and skip counters, hint playback and the offer made to a player who seems stuck.
class HintManager : public ComponentBase<HintManager, SingletonComponent<HintManager>> {
public:
    virtual void GetMoreHint(int amount);
    virtual void GetMoreSkip(int amount);
    // Plays the level's hint by itself.
    virtual void ShowHint() {}
    // Offers a hint or a skip to a player who keeps retrying.
    virtual void ShowStuck() {}

    static void Hint() {
        if (Instance != nullptr) {
            Instance->ShowHint();
        }
    }
    static void Stuck() {
        if (Instance != nullptr) {
            Instance->ShowStuck();
        }
    }
};
