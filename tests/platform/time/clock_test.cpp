/*
 * Drives Clock by hand and checks the fixed steps it hands out and the times it reports. Where
 * steps are taken, BeginFrame banks the frame's scaled time, TakeFixedStep is called until it
 * returns false, and EndFixedSteps closes the stepping. A table covers step counts; two single
 * tests cover the time readings.
 */
#include <gtest/gtest.h>

#include "platform/time/clock.h"

namespace {

struct FixedStepCase {
    const char* name;
    double frameSeconds;
    int frames;
    float timeScale;
    int expectedSteps;

    // GoogleTest finds this friend by argument lookup and prints the case name instead of raw
    // bytes.
    friend void PrintTo(const FixedStepCase& run, std::ostream* out) { *out << run.name; }
};

class FixedSteps : public testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, CountPerRun) {
    const FixedStepCase& run = GetParam();
    Clock clock;
    clock.SetTimeScale(run.timeScale);
    int steps = 0;
    for (int frame = 0; frame < run.frames; ++frame) {
        clock.BeginFrame(run.frameSeconds);
        while (clock.TakeFixedStep()) {
            ++steps;
        }
        clock.EndFixedSteps();
    }
    EXPECT_EQ(steps, run.expectedSteps);
}

// The counts follow from a 0.02 s step: 60 frames of 1/60 s make 1 s, or 50 steps. A single 1 s
// frame yields only 16 steps (0.32 s), so long frames are cut. Three stalled frames yield 49, one
// more than 3 * 16, because the remainder below a step carries over.
INSTANTIATE_TEST_SUITE_P(Clock, FixedSteps,
                         testing::Values(FixedStepCase{"SixtyFramesMakeFiftySteps", 1.0 / 60.0, 60, 1.0f, 50},
                                         FixedStepCase{"TenthOfASecondMakesFive", 0.1, 1, 1.0f, 5},
                                         FixedStepCase{"LongFrameIsCapped", 1.0, 1, 1.0f, 16},
                                         FixedStepCase{"StallsDoNotPileUp", 5.0, 3, 1.0f, 49},
                                         FixedStepCase{"TimeScaleZeroStepsNothing", 1.0 / 60.0, 120, 0.0f, 0},
                                         FixedStepCase{"HalfSpeedHalvesTheSteps", 1.0 / 60.0, 120, 0.5f, 50},
                                         FixedStepCase{"ExactStepFramesStepOnce", 0.02, 10, 1.0f, 10}),
                         [](const testing::TestParamInfo<FixedStepCase>& info) { return info.param.name; });

TEST(Clock, ScaledAndUnscaledTimesSplitAtTimeScaleZero) {
    Clock clock;
    clock.BeginFrame(0.25);
    clock.SetTimeScale(0.0f);
    // Only this frame runs at scale 0, so time() stays at 0.25 while real time reaches 0.25 +
    // 0.125 = 0.375.
    clock.BeginFrame(0.125);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime(), 0.125f);
    EXPECT_DOUBLE_EQ(clock.time(), 0.25);
    EXPECT_DOUBLE_EQ(clock.realtimeSinceStartup(), 0.375);
    EXPECT_EQ(clock.frameCount(), 2u);
}

TEST(Clock, DeltaTimeReadsTheFixedStepDuringFixedSteps) {
    Clock clock;
    clock.BeginFrame(0.05);
    ASSERT_TRUE(clock.TakeFixedStep());
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.02f);
    // 0.05 s holds two steps of 0.02 s; the loop takes what is left before EndFixedSteps switches
    // deltaTime() back to the frame's value.
    while (clock.TakeFixedStep()) {
    }
    clock.EndFixedSteps();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.05f);
}

}  // namespace
