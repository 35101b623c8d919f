/*
 * Drives the win rules by hand, without loading a level. Each rule sits on a bare node and reports
 * to the fixture's listener, where one entry in stars means one win; goal lines end up in the
 * fixture's ui. The star box rules count a box only after a delay, so their tests must run the
 * game between events.
 */
#include <gtest/gtest.h>

#include "level/level_map_mode1.h"
#include "level/level_map_mode2.h"
#include "level/level_map_mode3.h"
#include "level/level_map_mode4.h"
#include "level/objects/block.h"
#include "tests/level/level_fixture.h"

namespace {

// Sets the listener itself because no generator hands the rule one here. Targets are left for the
// test to fill in.
template <class Rule>
Rule& MakeRule(LevelFixture& f) {
    Rule& rule = f.game.scene().CreateNode("Rule").AddComponent<Rule>();
    rule.listenner = &f.listener;
    return rule;
}

TEST(LevelMap_Mode1, WinsOnTheLastEventAndIgnoresLaterOnes) {
    LevelFixture f;
    auto& rule = MakeRule<LevelMap_Mode1>(f);
    rule.totalStar = 3;
    // Four events against a target of 3: the last must add no line, no second win and nothing to
    // the count.
    for (int event = 0; event < 4; ++event) {
        rule.Check();
    }
    EXPECT_EQ(f.ui.lines, (std::vector<std::string>{"1/3", "2/3", "3/3"}));
    EXPECT_EQ(f.listener.stars.size(), 1u);
    EXPECT_EQ(rule.GetCurrentTarget(), 3);
}

TEST(LevelMap_Mode2, CountsOnlyItsColourAndShowsWholePercentages) {
    LevelFixture f;
    auto& rule = MakeRule<LevelMap_Mode2>(f);
    rule.type = BlockType::Red;
    Block& red = f.game.scene().CreateNode("Red").AddComponent<Block>();
    red.type = BlockType::Red;
    Block& blue = f.game.scene().CreateNode("Blue").AddComponent<Block>();
    blue.type = BlockType::Blue;

    // 37.8 is shown as 37, cut off and not rounded, and the blue block's 100 neither counts nor
    // adds a line.
    rule.OnBlockDetroyed(red, 37.8f);
    rule.OnBlockDetroyed(blue, 100.0f);
    EXPECT_EQ(f.ui.lines, (std::vector<std::string>{"37/100"}));
    EXPECT_TRUE(f.listener.stars.empty());
    rule.OnBlockDetroyed(red, 100.0f);
    EXPECT_EQ(f.listener.stars.size(), 1u);

    rule.SetCurrentTarget(-5);
    EXPECT_EQ(rule.GetCurrentTarget(), 0);
}

TEST(LevelMap_Mode3, AWinComesAboutOnePointThreeSecondsAfterTheLastBox) {
    LevelFixture f;
    auto& rule = MakeRule<LevelMap_Mode3>(f);
    rule.totalStarBox = 2;
    rule.OnStarBoxDestroyed(rule);
    f.Run(0.5);
    rule.OnStarBoxDestroyed(rule);
    // 1.25 s after the second box there is no win yet; at 1.35 s there is.
    f.Run(1.25);
    EXPECT_TRUE(f.listener.stars.empty());
    f.Run(0.1);
    EXPECT_EQ(f.listener.stars.size(), 1u);
    f.Run(0.5);
    EXPECT_EQ(f.ui.lines.back(), "2/2") << "the goal line catches up 0.45 s after the count";
}

TEST(LevelMap_Mode3, ARetryWithinTheDelayCountsNothing) {
    LevelFixture f;
    auto& rule = MakeRule<LevelMap_Mode3>(f);
    rule.OnStarBoxDestroyed(rule);
    f.Run(1.0);
    rule.Clean();
    // The old pop would have counted at 1.3 s and the new one comes at 1.2 s. The check at 1.7 s
    // lies past the first delay but inside the second, so a count of 0 shows that Clean cancelled
    // the old pop.
    f.Run(0.2);
    rule.OnStarBoxDestroyed(rule);
    f.Run(0.5);
    EXPECT_EQ(rule.currentTotalStarBox, 0) << "neither the stale pop nor the fresh one has counted yet";
    f.Run(1.0);
    EXPECT_EQ(rule.currentTotalStarBox, 1);
}

TEST(LevelMap_Mode4, ComparesWithEqualityAndResetsTheCutCount) {
    LevelFixture f;
    auto& rule = MakeRule<LevelMap_Mode4>(f);
    rule.totalStarBox = 1;
    // Starts at the target, so counting one more box gives 2, which is not equal to 1.
    rule.currentTotalStarBox = 1;
    rule.Check();
    EXPECT_TRUE(f.listener.stars.empty()) << "past the target a box never wins";
    rule.currentTotalSlice = 3;
    rule.Clean();
    EXPECT_EQ(rule.currentTotalSlice, 0);
    // This win also needs Clean to have put the box count back to 0. The delay here lies between
    // 1.65 and 1.75 s, longer than in LevelMap_Mode3.
    rule.OnStarBoxDestroyed(rule);
    f.Run(1.65);
    EXPECT_TRUE(f.listener.stars.empty());
    f.Run(0.1);
    EXPECT_EQ(f.listener.stars.size(), 1u);
    EXPECT_TRUE(f.ui.lines.empty()) << "this rule shows no goal line";
}

}  // namespace
