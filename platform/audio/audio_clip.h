#pragma once

#include <cstdint>
#include <vector>

// A rendered sound: mono float samples in [-1, 1] at a fixed rate, ready to hand to a mixer.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / SAMPLE_RATE; }
    float Peak() const;
    // Scales the whole clip down so its peak is at most `limit`; quieter clips stay as they are.
    void LimitPeak(float limit);
    // Signed 16-bit samples, as most audio back ends take them.
    std::vector<int16_t> ToPcm16() const;
};
