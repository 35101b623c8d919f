/*
 * Renders one second of each waveform and checks pitch, range and loudness by measuring the
 * samples. Pitched waves are judged by their zero crossings, noise by its seed and its RMS level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/oscillator.h"
#include "signal.h"

namespace {

// Each call starts a new oscillator, so equal arguments must give equal samples.
std::vector<float> OneSecond(Waveform wave, double hz, uint32_t seed = 1) {
    Oscillator oscillator(wave, seed);
    std::vector<float> samples;
    for (int i = 0; i < AudioClip::SAMPLE_RATE; ++i) {
        samples.push_back(oscillator.Next(hz));
    }
    return samples;
}

class PitchedWaves : public testing::TestWithParam<Waveform> {};

TEST_P(PitchedWaves, CrossZeroTwicePerCycleWithinFullScale) {
    const std::vector<float> samples = OneSecond(GetParam(), 441.0);
    // 441 cycles with two crossings each make 882. The tolerance allows for a crossing at either
    // end of the second.
    EXPECT_NEAR(ZeroCrossings(samples), 882, 2);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GE(*low, -1.0f);
    EXPECT_LE(*high, 1.0f);
    // Keeps a wave that is far too quiet from passing the range checks.
    EXPECT_GT(*high, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Oscillator, PitchedWaves,
                         testing::Values(Waveform::Sine, Waveform::Square, Waveform::Triangle,
                                         Waveform::Saw));

TEST(Oscillator, NoiseIsSeededAndInRange) {
    const std::vector<float> first = OneSecond(Waveform::Noise, 0.0, 7);
    EXPECT_EQ(first, OneSecond(Waveform::Noise, 0.0, 7));
    EXPECT_NE(first, OneSecond(Waveform::Noise, 0.0, 8));
    // Seed 0 would be stuck at zero in the generator; it must still make noise.
    EXPECT_GT(Rms(OneSecond(Waveform::Noise, 0.0, 0), 0, AudioClip::SAMPLE_RATE), 0.3f);
    const auto [low, high] = std::minmax_element(first.begin(), first.end());
    EXPECT_GE(*low, -1.0f);
    EXPECT_LE(*high, 1.0f);
    // Noise spread evenly over -1 to 1 has an RMS of 1 / sqrt(3), about 0.577.
    EXPECT_NEAR(Rms(first, 0, first.size()), 0.577f, 0.02f);
}

}  // namespace
