/*
 * Checks that plain interpolation runs on beyond its ends, while the clamped form stops there and
 * returns the end values exactly.
 */
#include "platform/core/lerp.h"

#include <gtest/gtest.h>

namespace {

TEST(Lerp, RunsOnPastEitherEnd) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -0.5f), 1.0f);
    EXPECT_EQ(Lerp(Vec2{0.0f, 2.0f}, Vec2{4.0f, -2.0f}, 0.25f), Vec2(1.0f, 1.0f));
}

struct ClampedCase {
    float t;
    float expected;
};

// From -3.7 to 0.7 the plain sum lands a rounding step off the end: 0.70000005.
class LerpClampedTest : public testing::TestWithParam<ClampedCase> {};

TEST_P(LerpClampedTest, HoldsToTheEndsAndLandsExactly) {
    // Guards the premise: if the plain sum hit 0.7 exactly, the rows at the upper end would no
    // longer show that LerpClamped treats it specially.
    ASSERT_NE(Lerp(-3.7f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(LerpClamped(-3.7f, 0.7f, GetParam().t), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Shares, LerpClampedTest,
                         testing::Values(ClampedCase{1.0f, 0.7f}, ClampedCase{3.0f, 0.7f},
                                         ClampedCase{0.0f, -3.7f}, ClampedCase{-2.0f, -3.7f},
                                         ClampedCase{0.5f, Lerp(-3.7f, 0.7f, 0.5f)}));

}  // namespace
