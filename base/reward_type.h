#pragma once

#include <cstdint>

// What a rewarded video pays for.
enum class RewardType : int32_t {
    Hint = 0,
    Skip = 1,
    Star = 2,
    FreeHint = 3,
    NotUsing = 4,
    Spin = 5,
    DoubleCoin = 6,
    FreeCoin = 7,
    Effect = 8
};
