/*
 * Calls PopTimer with chosen times to check when a pop starts, ends and resets.
 */
#include "level/objects/pop_timer.h"

#include <gtest/gtest.h>

namespace {

TEST(PopTimer, StartsAtTheFirstPoppedDrawAndOverAfterAReset) {
    PopTimer pop(0.5f);
    EXPECT_EQ(pop.Progress(false, 1.0), 0.0f);
    EXPECT_EQ(pop.Progress(true, 2.0), 0.0f) << "the pop starts when it is first seen, not at time 0";
    // (2.25 - 2.0) / 0.5 = 0.5; later times stop at 1.
    EXPECT_EQ(pop.Progress(true, 2.25), 0.5f);
    EXPECT_EQ(pop.Progress(true, 9.0), 1.0f);
    EXPECT_EQ(pop.Progress(false, 10.0), 0.0f);
    EXPECT_EQ(pop.Progress(true, 11.0), 0.0f) << "a second pop plays from its start";
}

}  // namespace
