/*
 * Measures the peak of a clip, scales it and converts it to integers.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

float AudioClip::Peak() const {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void AudioClip::LimitPeak(float limit) {
    const float peak = Peak();
    // A silent clip has peak 0 and returns here for a limit of 0 or more, which keeps the division
    // below from dividing by 0.
    if (peak <= limit) {
        return;
    }
    const float scale = limit / peak;
    for (float& sample : samples) {
        sample *= scale;
    }
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // 1 gives 32767 and -1 gives -32767, so both ends fit in 16 bits.
        pcm.push_back(static_cast<int16_t>(std::lround(clamped * 32767.0f)));
    }
    return pcm;
}
