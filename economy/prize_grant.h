#pragma once

#include "base/prize_type.h"

// Grants a prize at once: coins into the balance, hints and skips onto their counters.
class PrizeGrant {
public:
    PrizeGrant() = delete;

    static void Grant(int amount, PrizeType type);
};
