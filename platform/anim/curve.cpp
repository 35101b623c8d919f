/*
 * Holds keyframes sorted by time and interpolates between the two around the time asked for.
 * Evaluate's binary search relies on the order that the constructor and Add keep.
 */
#include "platform/anim/curve.h"

#include <algorithm>

namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // A stable sort keeps keys of equal time in their given order; between the ends, the last of
    // them sets the value at that time.
    std::stable_sort(keys_.begin(), keys_.end(), Earlier);
}

void Curve::Add(Keyframe key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, Earlier), key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The ends were handled above, so a key exists on both sides. Keys (0, 0) and (2, 10) give 2.5
    // at time 0.5.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0.0f}, Earlier);
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}
