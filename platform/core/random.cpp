/*
 * Expands a 64-bit seed into four state words, then steps them once per 32-bit draw; floats and
 * ranges are built from those draws. Changing how many draws a method takes shifts every later
 * result for the same seed.
 */
#include "platform/core/random.h"

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // Two successive outputs always differ, so the four words can't all be zero, a state the
    // generator would never leave.
    const uint64_t first = SplitMix(x);
    const uint64_t second = SplitMix(x);
    state_[0] = static_cast<uint32_t>(first);
    state_[1] = static_cast<uint32_t>(first >> 32);
    state_[2] = static_cast<uint32_t>(second);
    state_[3] = static_cast<uint32_t>(second >> 32);
}

uint32_t Random::NextUInt() {
    const uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below
    // 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the sequence stays where it was.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Multiply-shift with rejection of the uneven low part, so every value is exactly equally likely.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // For a span of 6 this is 4: products whose low half is below 4 are drawn again.
    const uint64_t threshold = (uint64_t{1} << 32) % span;
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    while ((product & 0xFFFFFFFFull) < threshold) {
        product = static_cast<uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // The highest draws round up to 2^32 as floats, so unit can reach exactly 1.
    const float unit = static_cast<float>(NextUInt()) * (1.0f / 4294967295.0f);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

Random& Random::Current() {
    if (Random* random = Latest()) {
        return *random;
    }
    // Constructing it makes it this thread's current source, so its sequence carries on across
    // calls until another Random is made.
    thread_local Random fallback(0);
    return fallback;
}
