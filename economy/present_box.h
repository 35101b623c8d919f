#pragma once

#include "base/prize_type.h"
#include "base/singleton_component.h"

// Shows a prize in one of its places and grants it.
class PresentBox : public ComponentBase<PresentBox, SingletonComponent<PresentBox>> {
public:
    virtual void SetUp(int amount, PrizeType type, int place);

    static void Give(int amount, PrizeType type, int place) {
        if (Instance != nullptr) {
            Instance->SetUp(amount, type, place);
        }
    }
};
