/*
 * Checks an attack, decay, sustain and release curve at single moments. Each table row gives a
 * time, the moment the note is let go and the level expected there.
 */
#include <gtest/gtest.h>

#include "platform/audio/envelope.h"

namespace {

struct LevelCase {
    const char* name;
    float t;
    float gate;
    float expected;

    // GoogleTest finds this by argument type, and PrintToStringParamName builds the test's name
    // from it. The names must therefore be unique and hold only letters, digits and underscores.
    friend void PrintTo(const LevelCase& run, std::ostream* out) { *out << run.name; }
};

class EnvelopeLevel : public testing::TestWithParam<LevelCase> {};

// Attack 0.1 s, decay 0.2 s down to 0.5, release 0.4 s.
TEST_P(EnvelopeLevel, FollowsTheCurve) {
    const Envelope envelope{0.1f, 0.2f, 0.5f, 0.4f};
    const LevelCase& run = GetParam();
    EXPECT_NEAR(envelope.Level(run.t, run.gate), run.expected, 1e-5f);
}

// At 0.2 s the decay is half way from 1 to 0.5, which gives 0.75. At 1.2 s, with the gate at 1.0,
// half of the 0.4 s release is over and the sustain of 0.5 has fallen to 0.25.
INSTANTIATE_TEST_SUITE_P(Envelope, EnvelopeLevel,
                         testing::Values(LevelCase{"SilentBeforeStart", -0.01f, 1.0f, 0.0f},
                                         LevelCase{"StartsAtZero", 0.0f, 1.0f, 0.0f},
                                         LevelCase{"HalfWayUpTheAttack", 0.05f, 1.0f, 0.5f},
                                         LevelCase{"PeaksAfterAttack", 0.1f, 1.0f, 1.0f},
                                         LevelCase{"HalfWayDownTheDecay", 0.2f, 1.0f, 0.75f},
                                         LevelCase{"HoldsTheSustain", 0.8f, 1.0f, 0.5f},
                                         LevelCase{"HalfWayThroughRelease", 1.2f, 1.0f, 0.25f},
                                         LevelCase{"SilentAfterRelease", 1.5f, 1.0f, 0.0f},
                                         // Let go mid-attack: fades from 0.5, not from the sustain.
                                         LevelCase{"EarlyReleaseFadesFromReachedLevel", 0.25f, 0.05f, 0.25f}),
                         testing::PrintToStringParamName());

}  // namespace
