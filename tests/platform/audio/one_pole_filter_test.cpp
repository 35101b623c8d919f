/*
 * Measures how much of a sine tone the filter lets through below, at and above its cutoff.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/one_pole_filter.h"
#include "platform/audio/oscillator.h"
#include "signal.h"

namespace {

float PassedShare(double hz, double cutoff) {
    Oscillator oscillator(Waveform::Sine, 1);
    OnePoleFilter filter;
    filter.SetCutoff(cutoff);
    std::vector<float> in;
    std::vector<float> out;
    for (int i = 0; i < AudioClip::SAMPLE_RATE / 2; ++i) {
        in.push_back(oscillator.Next(hz));
        out.push_back(filter.Next(in.back()));
    }
    // Skip the first 10 ms while the filter settles.
    const size_t settled = AudioClip::SAMPLE_RATE / 100;
    // Both levels are taken over the same stretch, so the sine's own level cancels out of the
    // ratio.
    return Rms(out, settled, out.size()) / Rms(in, settled, in.size());
}

TEST(OnePoleFilter, PassesLowsAndDampsHighs) {
    EXPECT_GT(PassedShare(100.0, 1000.0), 0.95f);
    // A first-order low-pass lets 1 / sqrt(2), about 0.707, through at its cutoff.
    EXPECT_NEAR(PassedShare(1000.0, 1000.0), 0.707f, 0.05f);
    EXPECT_LT(PassedShare(10000.0, 1000.0), 0.15f);
}

}  // namespace
