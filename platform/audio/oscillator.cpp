/*
 * Makes one sample per call from a phase counted in cycles, from 0 up to 1. Noise takes no value
 * from the phase and draws on an xorshift state instead.
 */
#include "platform/audio/oscillator.h"

#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

// Zero would lock xorshift at zero for ever.
Oscillator::Oscillator(Waveform wave, uint32_t seed)
    : wave_(wave), noiseState_(seed == 0 ? 0x9E3779B9u : seed) {}

float Oscillator::NextNoise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Dividing by 2^31 spreads the 32-bit value over 0 to 2, and subtracting 1 centres it.
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

float Oscillator::Next(double hz) {
    const double phase = phase_;
    phase_ += hz / AudioClip::SAMPLE_RATE;
    // floor also brings a negative phase back into range: -0.25 becomes 0.75.
    phase_ -= std::floor(phase_);
    switch (wave_) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Rises from -1 through 0 at phase 0.25 to 1 at 0.5, then falls back.
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Noise:
            return NextNoise();
    }
    return 0.0f;
}
