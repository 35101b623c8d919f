/*
 * Drives the controller on simulated time and reads its effects from the recorders and controls
 * the fixture exposes. Start-up is the common thread: a deep link or a stored unlock count must be
 * in place before the first Run, because the delayed start picks a level or the menu from it.
 * Other cases call PrepareGame, ActiveGame or CheckAd directly and compare what was shown or
 * selected.
 */
#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "profile/pref_info.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Controller, NewPlayerLandsInTheHighestOpenLevelAfterTheDelayedStart) {
    FlowFixture f;
    f.Run(0.2);
    // Nothing is selected after 0.2 s and a level is after 0.5 s, so the two runs bracket the
    // delay of the start.
    EXPECT_EQ(f.controller->lastSelectedLevelData, nullptr);
    f.Run(0.3);
    ASSERT_NE(f.controller->lastSelectedLevelData, nullptr);
    EXPECT_EQ(*f.controller->lastSelectedLevelData, LevelData(1, GameMode::MoveTheBox));
    EXPECT_TRUE(f.flow->CanSlice());
    EXPECT_TRUE(f.menu->setUps.empty());
}

TEST(Controller, PlayerWithThreeOpenLevelsSeesTheMenu) {
    FlowFixture f;
    // Has to be stored before the first Run, since the delayed start reads it to choose between a
    // level and the menu.
    PrefInfo::SetTotalUnlockedLevel(3, GameMode::MoveTheBox);
    f.Run(1.0);
    EXPECT_EQ(f.menu->setUps, std::vector<bool>{false});
    EXPECT_EQ(f.controller->lastSelectedLevelData, nullptr);
}

TEST(Controller, KillLinkLandsInTheFirstKillThemAllLevel) {
    FlowFixture f;
    Controller::AppLinkCallback("{}", "https://example.com/app?KILL");
    f.Run(0.5);
    EXPECT_EQ(*f.controller->lastSelectedLevelData, LevelData(1, GameMode::KillThemAll));
    EXPECT_EQ(f.store().GetInt("KillFreeDemo"), 1);

    Controller::AppLinkCallback("{}", std::nullopt);
    EXPECT_TRUE(f.game->log().Contains("DEEP LINK ERROR"));
}

TEST(Controller, ModeLinkWithoutOpenLevelStartsTheFirstMode) {
    FlowFixture f;
    // The link asks for a mode in which this new player has opened nothing, so the start falls
    // back to level 1 of MoveTheBox.
    Controller::AppLinkCallback("{}", "https://example.com/collect");
    f.Run(0.5);
    EXPECT_EQ(*f.controller->lastSelectedLevelData, LevelData(1, GameMode::MoveTheBox));
}

TEST(Controller, DailyGiftOncePerCalendarDayThroughTheMenu) {
    TempDir dir;
    // Each pass is one launch: the fixture is destroyed and rebuilt on the same profile file,
    // which outlives both.
    for (int launch = 0; launch < 2; ++launch) {
        FlowFixture f(dir.File("profile.db"));
        PrefInfo::SetTotalUnlockedLevel(5, GameMode::MoveTheBox);
        f.Run(1.0);
        if (launch == 0) {
            ASSERT_TRUE(f.reward->IsShown());
            const int before = PrefInfo::GetTotalSkip() + PrefInfo::GetTotalHint();
            f.reward->Claim();
            EXPECT_EQ(PrefInfo::GetCoin(), 50);
            // How the gift is split between skips and hints is left open; only their sum is
            // checked, and it must grow by 2.
            EXPECT_EQ(PrefInfo::GetTotalSkip() + PrefInfo::GetTotalHint(), before + 2);
        } else {
            EXPECT_FALSE(f.reward->IsShown());
        }
        // Writes the claim to the file, where the next launch has to find it.
        f.store().Flush();
    }
}

TEST(Controller, SpecialLevelBannerOnlyOnAFirstStartAndCrownHiddenAfterwards) {
    FlowFixture f;
    f.generator->levelFolder = std::string(KERFEL_TEST_FIXTURES) + "/levels";
    f.Run(1.0);
    f.controller->PrepareGame(FlowFixture::Level(GameMode::MoveTheBox, 16));
    f.Run(1.5);
    EXPECT_TRUE(f.crown->activeSelf());
    f.controller->PrepareGame(FlowFixture::Level(GameMode::MoveTheBox, 16));
    // One entry after two starts of level 16: the second start adds no banner.
    EXPECT_EQ(f.banner->shown, std::vector<std::string>{"16 SPECIAL LEVEL"});
    f.controller->PrepareGame(FlowFixture::Level(GameMode::MoveTheBox, 17));
    EXPECT_FALSE(f.crown->activeSelf());
}

TEST(Controller, LongPlayReminderOnceAfterAnHour) {
    FlowFixture f;
    f.Run(0.5);
    // The limit is strict: 3600 seconds do not trigger the reminder, 3601 do, and it is reported
    // as 60 minutes. The repeated call must not add a second entry.
    f.controller->currentPlayTime = 3600;
    f.controller->CheckAd(nullptr);
    EXPECT_TRUE(f.reminder->minutes.empty());
    f.controller->currentPlayTime = 3601;
    f.controller->CheckAd(nullptr);
    f.controller->CheckAd(nullptr);
    EXPECT_EQ(f.reminder->minutes, std::vector<int>{60});
}

TEST(Controller, MinuteOfPlayIsReportedEverySixtyOneTicks) {
    FlowFixture f;
    // The runs bracket two reports: 60.9 s is just short of tick 61, 61.2 s is past it, and 122.2
    // s is past tick 122. Achievement 1 is counted by its id because other ids may be in the list.
    f.Run(60.9);
    EXPECT_TRUE(f.achievements->ids.empty() || f.achievements->ids.back() != 1);
    f.Run(0.3);
    EXPECT_EQ(std::count(f.achievements->ids.begin(), f.achievements->ids.end(), 1), 1);
    f.Run(61.0);
    EXPECT_EQ(std::count(f.achievements->ids.begin(), f.achievements->ids.end(), 1), 2);
}

TEST(Controller, ColoursIconsAndStartLevelTexts) {
    FlowFixture f;
    f.flow->selectedLevelData = FlowFixture::Level(GameMode::KillThemAll, 2);
    // Index 0 is not block colour 0: with a KillThemAll level selected it gives block colour 4,
    // while index 2 maps to itself.
    EXPECT_EQ(Controller::GetThemeColor(0), ThemeTable::Current().BlockColor(4));
    EXPECT_EQ(Controller::GetThemeColor(2), ThemeTable::Current().BlockColor(2));
    EXPECT_EQ(Controller::HexConverter(1, 0, 0, 1), "#FF0000FF");
    f.controller->moveTheBoxIconSprites = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    // Twelve sprites are set, so 7 gives the eighth, "h". A plain wrap of 23 by twelve would give
    // index 11, "l", but the expected icon is index 1, "b".
    EXPECT_EQ(f.controller->GetGoalIcon(7), "h");
    EXPECT_EQ(f.controller->GetGoalIcon(23), "b");
    f.controller->moveTheBoxIconSprites.clear();
    EXPECT_EQ(f.controller->GetGoalIcon(7), std::nullopt);
}

TEST(Controller, TimeLimitLevelOnlyShowsComingSoon) {
    FlowFixture f;
    f.Run(0.5);
    // Taken before the call so that the last check can show the refused level did not replace the
    // selection.
    const auto before = f.controller->lastSelectedLevelData;
    f.controller->ActiveGame(FlowFixture::Level(GameMode::TimeLimit, 1));
    ASSERT_EQ(f.messages->shown.size(), 1u);
    EXPECT_EQ(
        f.messages->shown[0].texts,
        (std::vector<std::string>{"COMING SOON", "Time Limit Mode will be available soon.\nStay tuned."}));
    EXPECT_EQ(f.controller->lastSelectedLevelData, before);
}

}  // namespace
