#pragma once

#include <cstdint>

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One band-unlimited oscillator. The phase carries over between samples so pitch sweeps stay smooth;
// noise comes from a seeded generator so a clip renders the same bytes every time.
class Oscillator {
public:
    Oscillator(Waveform wave, uint32_t seed);

    // The next sample at `hz`, in [-1, 1].
    float Next(double hz);

private:
    float NextNoise();

    Waveform wave_;
    double phase_ = 0.0;
    uint32_t noiseState_;
};
