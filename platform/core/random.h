#pragma once

#include <cstdint>

#include "platform/core/thread_current.h"

// The game's one source of randomness: seeded, and the same sequence on every platform
// (xoshiro128** with our own range mapping, so no standard-library distribution decides results).
class Random : public ThreadCurrent<Random> {
public:
    explicit Random(uint64_t seed = 0);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void Seed(uint64_t seed);
    uint32_t NextUInt();
    // Uniform in [0, 1).
    float Value();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

    // The random source of the game on this thread.
    static Random& Current();

private:
    uint32_t state_[4] = {};
};
