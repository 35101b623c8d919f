#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The game's counters (coins, stars, cuts, level starts, gift progress) run from 0 to the largest 32-bit
// integer. A stored value outside that range, from an old or edited profile, is clamped as it is read, and
// an addition stops at either end instead of wrapping round.
namespace Counter {

inline int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

inline int32_t Add(int32_t count, int32_t delta) {
    return Clamped(static_cast<int64_t>(count) + delta);
}

}  // namespace Counter
