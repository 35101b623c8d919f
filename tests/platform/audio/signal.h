/*
 * Counts zero crossings to judge pitch and takes the RMS to judge loudness.
 */
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// Measurements on rendered samples that stand in for listening.
inline int ZeroCrossings(const std::vector<float>& samples, size_t from = 0, size_t to = 0) {
    // A `to` of 0 stands for the end of the samples.
    if (to == 0 || to > samples.size()) {
        to = samples.size();
    }
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        // Zero counts as positive, so -0.5, 0, 0.5 is one crossing and not two.
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    return crossings;
}

// Needs from < to <= samples.size(), since the sum is divided by to - from.
inline float Rms(const std::vector<float>& samples, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}
