/*
 * Moves its output a fixed share of the way towards each input sample.
 */
#include "platform/audio/one_pole_filter.h"

#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

void OnePoleFilter::SetCutoff(double hz) {
    // The share follows from the cutoff: 1000 Hz gives 1 - exp(-0.1425), about 0.133.
    coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / AudioClip::SAMPLE_RATE));
}

float OnePoleFilter::Next(float input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}
