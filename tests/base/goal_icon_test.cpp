/*
 * Checks a table of levels and icon counts against the icon index, with wrap-around and an empty
 * icon set.
 */
#include <gtest/gtest.h>

#include "base/goal_icon.h"

namespace {

TEST(GoalIcon, FirstLevelsStepThroughTheIconsLaterOnesKeepOneForFiveLevels) {
    struct Case {
        int level;
        int icons;
        int index;
    };
    // From level 10 the values follow level / 5 + 9, wrapped by the icon count: level 25 gives 14,
    // which is 2 of 12.
    const Case cases[] = {{1, 12, 1},  {9, 12, 9},  {9, 4, 1},  {10, 12, 11},          {14, 12, 11},
                          {15, 12, 0}, {25, 12, 2}, {40, 5, 2}, {7, 0, GoalIcon::NONE}};
    for (const Case& c : cases) {
        EXPECT_EQ(GoalIcon::Index(c.level, c.icons), c.index) << "level " << c.level << " of " << c.icons;
    }
}

}  // namespace
