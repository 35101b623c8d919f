#pragma once

#include <cstdint>

// What a reward grants.
enum class PrizeType : int32_t { Hint = 0, Skip = 1, Coin = 2, Spin = 3 };
