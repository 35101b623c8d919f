/*
 * Covers what follows a finished level: scoring, skipping, the step to the next level, chapter or
 * mode, demonstrations, the back key and a level that cannot be loaded. The helper struct starts
 * the game once and then overwrites the selected level and the cut count of the loaded map, so a
 * case can end or leave a chosen level number without cutting anything. OnFinished leads to a
 * recorded result and stored statistics. NextLevel leads through messages, a purchase or a mode
 * panel to a prepared level or the menu, and simulated time has to run before the outcome is read.
 */
#include <gtest/gtest.h>

#include "profile/pref_info.h"
#include "tests/support/flow_fixture.h"

namespace {

// A started game: a new player lands in level 1, which has a template, so its level map is at hand.
struct Flow : FlowFixture {
    // Borrowed from the generator, not owned. The map of level 1 serves for whichever level Finish
    // pretends to end.
    LevelMap* map = nullptr;

    Flow() {
        // The map is there only after the delayed start, so time must run before the pointer is
        // taken.
        Run(0.5);
        map = generator->selectedLevelMap.Get();
    }

    // Ends a level by calling OnFinished on the level 1 map with the wanted stars, and returns the
    // newest recorded result. The score follows from the arguments and the stored statistics, not
    // from how the map was played.
    ResultGameUI::Result Finish(GameMode mode, int level, int stars, bool skipped, bool cutsToSpare = false,
                                int pickedUp = 0) {
        flow->selectedLevelData = Level(mode, level);
        flow->currentCollectedCoin = pickedUp;
        // Marks the map as not yet scored. Without this a second Finish on the same map would be
        // ignored and the older result returned.
        map->isChecked = false;
        // Zero cuts used leaves the whole allowance over; using the full total leaves nothing to
        // spare.
        map->currentTotalSlice = cutsToSpare ? 0 : map->totalPossibleSlice;
        flow->OnFinished(*map, stars, skipped);
        return ui->results.back();
    }

    // "next" after level `level`, then long enough for any flash and preparation.
    void Next(GameMode mode, int level) {
        flow->selectedLevelData = Level(mode, level);
        // NextLevel ignores a press while this flag is set, so it is cleared to let several calls
        // of Next work in one test.
        flow->checkNextPress = false;
        flow->NextLevel();
        Run(0.6);
    }

    // What follows a message starts only once it is closed, and takes time, hence the run before
    // anything is checked.
    void CloseMessage() {
        messages->Close();
        Run(0.6);
    }

    // Returns a copy of the level prepared last. The pointer is set by then, because the
    // constructor has already run the start.
    LevelData Prepared() const { return *controller->lastSelectedLevelData; }
};

TEST(GameController, ScoresFirstWinsReplaysAndSkips) {
    Flow f;
    // Two stars, cuts to spare and 3 coins picked up on a first win give 10 coins and a bonus of
    // 8. The replay below also has cuts to spare but gets no bonus, so spare cuts alone earn
    // nothing on a replay.
    const auto first = f.Finish(GameMode::CollectAllStar, 7, 2, false, true, 3);
    EXPECT_EQ(first.coin, 10);
    EXPECT_EQ(first.bonus, 8);
    EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::CollectAllStar), 2);
    EXPECT_TRUE(PrefInfo::GetLevelStats(8, GameMode::CollectAllStar)[0]);

    const auto replay = f.Finish(GameMode::CollectAllStar, 7, 3, false, true);
    // Only stars beyond the earlier best are paid: going from 2 to 3 is one new star, worth 5. The
    // total becomes 3 rather than 5, and the later run with 1 star pays 0.
    EXPECT_EQ(replay.coin, 5);
    EXPECT_EQ(replay.bonus, 0);
    EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::CollectAllStar), 3);
    EXPECT_EQ(PrefInfo::GetTotalStarChapter(1, GameMode::CollectAllStar), 3);
    EXPECT_EQ(f.Finish(GameMode::CollectAllStar, 7, 1, false).coin, 0);

    // A first challenge win with 3 stars pays 75. In level 2 the first win has 1 star, so the
    // replay with 3 is paid for two new stars, 10 coins.
    EXPECT_EQ(f.Finish(GameMode::challenge, 1, 3, false).coin, 75);
    f.Finish(GameMode::challenge, 2, 1, false);
    EXPECT_EQ(f.Finish(GameMode::challenge, 2, 3, false).coin, 10);
}

TEST(GameController, SkipOpensTheNextLevelAndALaterWinCountsAsTheFirst) {
    Flow f;
    const int open = PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox);
    const auto skipped = f.Finish(GameMode::MoveTheBox, 20, 0, true, true);
    EXPECT_EQ(skipped.coin, 0);
    EXPECT_EQ(skipped.bonus, 0);
    EXPECT_TRUE(PrefInfo::GetLevelStats(21, GameMode::MoveTheBox)[0]);
    // The count grows by one for a newly opened level; it is not set to the level's number, 21.
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox), open + 1);

    // Skipping it once more earns nothing.
    EXPECT_EQ(f.Finish(GameMode::MoveTheBox, 20, 0, true).coin, 0);
    // Skips do not move the gift progress; the real win below does.
    EXPECT_EQ(PrefInfo::GetGiftProgress(), 0);

    // The skip left no win behind, so this one pays in full for 2 stars. Level 21 is already open,
    // which is why the unlocked count must not rise again.
    const auto won = f.Finish(GameMode::MoveTheBox, 20, 2, false);
    EXPECT_EQ(won.coin, 10);
    EXPECT_EQ(PrefInfo::GetGiftProgress(), 1);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox), open + 1);
    // The first flag says the level is open. The third, which a skip sets, is off again after the
    // win.
    EXPECT_EQ(PrefInfo::GetLevelStats(20, GameMode::MoveTheBox),
              (std::array<bool, 4>{true, true, false, false}));
}

TEST(GameController, ALevelIsScoredOnce) {
    Flow f;
    f.Finish(GameMode::MoveTheBox, 3, 3, false);
    // Called directly because Finish would clear isChecked and so allow a second scoring.
    f.flow->OnFinished(*f.map, 3, false);
    EXPECT_EQ(f.ui->results.size(), 1u);
    EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::MoveTheBox), 3);
}

TEST(GameController, NextPlaysTheFollowingLevelAndIgnoresASecondPress) {
    Flow f;
    const int starts = PrefInfo::GetTotalPlayTime();
    f.flow->selectedLevelData = Flow::Level(GameMode::CollectAllStar, 5);
    f.flow->checkNextPress = false;
    f.flow->NextLevel();
    // The second press comes before any time has passed. It must add neither a start nor a sound,
    // and must not move on to level 7.
    f.flow->NextLevel();
    f.Run(0.6);
    EXPECT_EQ(f.Prepared(), LevelData(6, GameMode::CollectAllStar));
    EXPECT_EQ(PrefInfo::GetTotalPlayTime(), starts + 1);
    EXPECT_EQ(f.sound->Count(SFX::nextLevel), 1);
    EXPECT_FLOAT_EQ(f.sound->requests.back().volume, 0.4f);
}

TEST(GameController, ChapterEndPlaysAnOpenChapterBuysAClosedOneOrSaysWhatIsMissing) {
    Flow open;
    // Chapters count from 0 here and level 16 ends the first, so index 1 is the chapter that
    // begins with level 17.
    PrefInfo::SetChapterUnlock(1, GameMode::MoveTheBox);
    open.Next(GameMode::MoveTheBox, 16);
    EXPECT_EQ(open.Prepared(), LevelData(17, GameMode::MoveTheBox));
    EXPECT_FLOAT_EQ(open.sound->requests.back().volume, 0.25f);

    Flow rich;
    CoinManager::Add(500);
    rich.Next(GameMode::MoveTheBox, 16);
    EXPECT_FALSE(rich.confirm->IsShown()) << "enough coins: the chapter is bought at once";
    // Buying takes longer than the wait inside Next, so more time runs before the price of 100
    // shows as 500 - 100 = 400.
    rich.Run(0.6);
    EXPECT_EQ(PrefInfo::GetCoin(), 400);
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
    EXPECT_EQ(rich.Prepared(), LevelData(17, GameMode::MoveTheBox));

    // Static profile calls act on the newest fixture: the balance starts afresh here, so checks on
    // the earlier ones must come before this line.
    Flow poor;
    CoinManager::Add(40);
    poor.Next(GameMode::MoveTheBox, 16);
    // The chapter costs 100 and 40 are at hand, so 60 are missing. Accepting then takes nothing,
    // and declining leads to the menu.
    EXPECT_EQ(poor.confirm->MissingCoins(), 60);
    poor.confirm->Accept();
    EXPECT_EQ(PrefInfo::GetCoin(), 40);
    poor.confirm->Decline();
    poor.Run(0.6);
    EXPECT_FALSE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
    EXPECT_EQ(poor.menu->setUps.size(), 1u);
    EXPECT_EQ(*poor.flow->selectedLevelData, LevelData(0, GameMode::MoveTheBox));
}

TEST(GameController, EndOfAModeCongratulatesThenOpensTheNextModeOrAnnouncesMore) {
    Flow f;
    f.Next(GameMode::MoveTheBox, 160);
    ASSERT_EQ(f.messages->shown.size(), 1u);
    EXPECT_EQ(f.messages->shown[0].type, DialogType::ConratMessage);
    // The next mode opens only when the congratulation is closed, so it must still be locked here.
    EXPECT_FALSE(PrefInfo::GetModeUnlock(GameMode::CollectAllStar));
    f.CloseMessage();
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::CollectAllStar));
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::CollectAllStar), 1);
    ASSERT_TRUE(f.modePanel->IsShown());
    f.modePanel->OnAccept();
    f.Run(0.6);
    EXPECT_EQ(f.Prepared(), LevelData(1, GameMode::CollectAllStar));

    Flow last;
    // No mode follows HelpStickman, so closing the congratulation brings a second message instead
    // of a mode panel.
    last.Next(GameMode::HelpStickman, 32);
    last.CloseMessage();
    EXPECT_EQ(last.messages->shown.back().type, DialogType::ComingSoonMessage);
}

TEST(GameController, Level127OpensKillThemAllAndDecliningGoesOnWith128) {
    Flow f;
    f.Next(GameMode::MoveTheBox, 127);
    // The mode and its first level are opened before the player answers the panel. Declining only
    // decides which level comes next.
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::KillThemAll));
    EXPECT_TRUE(PrefInfo::GetLevelStats(1, GameMode::KillThemAll)[0]);
    EXPECT_EQ(f.sound->Count(SFX::unlock), 1);
    f.modePanel->OnCancel();
    f.Run(0.6);
    EXPECT_EQ(f.Prepared(), LevelData(128, GameMode::MoveTheBox));
}

TEST(GameController, RescueDemonstrationIsOfferedOnceAndEndsAfterFiveLevels) {
    Flow f;
    f.Next(GameMode::MoveTheBox, 52);
    ASSERT_EQ(f.messages->shown.size(), 1u);
    EXPECT_EQ(f.messages->shown[0].texts[0], "SEEK FOR HELP");
    f.CloseMessage();
    EXPECT_EQ(f.Prepared(), LevelData(1, GameMode::HelpStickman));
    // This stored mark keeps the offer from returning: leaving level 52 again at the end of the
    // test leads straight to 53.
    EXPECT_EQ(f.store().GetInt("RescueFreeDemo"), 1);

    // Level 5 ends the demonstration. Closing its message leads to the highest open level of
    // MoveTheBox, not to the level after 52.
    f.Next(GameMode::HelpStickman, 5);
    EXPECT_EQ(f.messages->shown.back().texts[0], "NEW MODE");
    EXPECT_NE(f.messages->shown.back().texts[1].find("at level 40"), std::string::npos);
    f.CloseMessage();
    EXPECT_EQ(f.Prepared(),
              LevelData(PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox), GameMode::MoveTheBox));

    f.Next(GameMode::MoveTheBox, 52);
    EXPECT_EQ(f.Prepared(), LevelData(53, GameMode::MoveTheBox));
}

TEST(GameController, DailyChallengeLevelReturnsToTheMenuAfterItsCongratulation) {
    Flow f;
    f.Next(GameMode::challenge, 4);
    EXPECT_EQ(f.messages->shown.back().type, DialogType::ConratMessage);
    // The selection has already moved on to level 5 although the player is sent to the menu and
    // not into that level.
    EXPECT_EQ(*f.flow->selectedLevelData, LevelData(5, GameMode::challenge));
    f.CloseMessage();
    EXPECT_EQ(f.menu->setUps, std::vector<bool>{false});
}

TEST(GameController, BackKeyIsIgnoredRightAfterTheViewIsShown) {
    Flow f;
    f.controller->PrepareMenu(false);
    f.Run(0.5);
    f.controller->ActiveGame(Flow::Level(GameMode::MoveTheBox, 1));
    // The first press comes about 0.05 s after the view opens and is dropped, leaving one menu
    // set-up. The second, half a second later, gets through and adds another.
    f.Run(0.05);
    f.flow->OnBack();
    EXPECT_EQ(f.menu->setUps.size(), 1u);
    f.Run(0.5);
    f.flow->OnBack();
    EXPECT_EQ(f.menu->setUps.size(), 2u);
}

TEST(GameController, MissingLevelIsLoggedAndCannotBeCut) {
    Flow f;
    f.generator->levelFolder = std::string(KERFEL_TEST_FIXTURES) + "/levels";
    // Level 9 cannot be loaded from this folder. The board must refuse cuts, and SkipLevel must
    // not score a level that was never set up.
    f.controller->PrepareGame(Flow::Level(GameMode::MoveTheBox, 9));
    EXPECT_FALSE(f.flow->CanSlice());
    EXPECT_TRUE(f.game->log().Contains("is not available"));
    f.flow->SkipLevel();
    EXPECT_TRUE(f.ui->results.empty());
}

}  // namespace
