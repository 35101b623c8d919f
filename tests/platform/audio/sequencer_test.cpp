/*
 * Renders short tone sequences and checks the samples for length, silence, looping and pitch. The
 * tones have known gates and envelopes, so the expected times can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "platform/audio/sequencer.h"
#include "signal.h"

namespace {

constexpr size_t RATE = AudioClip::SAMPLE_RATE;

Tone Beep(double hz, float gate) {
    return Tone{.startHz = hz, .gate = gate, .envelope = {0.01f, 0.05f, 0.8f, 0.1f}, .gain = 0.5f};
}

TEST(Sequencer, OneShotEndsWhenTheLastToneHasFaded) {
    Sequencer sequencer;
    sequencer.Add(0.0, Beep(440.0, 0.2f));
    sequencer.Add(0.5, Beep(660.0, 0.3f));
    const AudioClip clip = sequencer.Render();
    // The second tone starts at 0.5, is held for 0.3 and fades for 0.1 s.
    EXPECT_NEAR(clip.Seconds(), 0.9, 0.001);
    EXPECT_EQ(clip.samples.front(), 0.0f);
    EXPECT_NEAR(clip.samples.back(), 0.0f, 1e-4f);
    // The gap between the tones is silent.
    EXPECT_EQ(Rms(clip.samples, RATE * 35 / 100, RATE * 45 / 100), 0.0f);
}

TEST(Sequencer, LoopFoldsTheOverhangBackToTheStart) {
    Sequencer once;
    once.Add(0.9, Beep(440.0, 0.2f));
    const AudioClip straight = once.Render();
    const AudioClip loop = once.RenderLoop(1.0);
    // The tone runs from 0.9 to 1.2 s, so a loop of 1.0 s carries its last 0.2 s over to the
    // front.
    ASSERT_EQ(loop.samples.size(), RATE);
    for (size_t i = 0; i < RATE / 5; ++i) {
        ASSERT_FLOAT_EQ(loop.samples[i], straight.samples[RATE + i]) << "sample " << i;
    }
    for (size_t i = RATE * 9 / 10; i < RATE; ++i) {
        ASSERT_FLOAT_EQ(loop.samples[i], straight.samples[i]) << "sample " << i;
    }
}

TEST(Sequencer, PitchGlidesFromStartToEnd) {
    Sequencer sequencer;
    sequencer.Add(0.0,
                  Tone{.startHz = 200.0, .endHz = 800.0, .gate = 1.0f, .envelope = {0.0f, 0.0f, 1.0f, 0.0f}});
    const AudioClip clip = sequencer.Render();
    // An even glide on the ear: 200 to 400 Hz in the first half, 400 to 800 Hz in the second.
    EXPECT_NEAR(ZeroCrossings(clip.samples, 0, RATE / 2), 2 * 144, 4);
    // An exponential glide from 200 to 400 Hz averages 200 / ln 2, about 288 Hz, which is 144
    // cycles in half a second. The second half has twice that.
    EXPECT_NEAR(ZeroCrossings(clip.samples, RATE / 2, RATE), 2 * 288, 4);
}

}  // namespace
