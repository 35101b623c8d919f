/*
 * Drives the level list inside a whole game scene and checks how it scrolls, shows progress,
 * switches mode and closes. Each test builds a LevelListFixture, whose optional callback writes
 * the profile before the scene is built. Open then rereads the six mode cards from the profile,
 * shows the list, sets it up for one mode and steps a frame. Presses, swipes and scrolls follow,
 * and Step or Run gives the animations time before the manager's public fields are read. Profile
 * changes made after that reach the cards with the next Open.
 */
#include "menu/level_button_manager.h"

#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "interface/dialog.h"
#include "interface/message_panel.h"
#include "menu/level_mode_header.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/menu/level_list_fixture.h"

namespace {

// The expected heights fit 300 for each chapter plus 300 more: ten chapters give 3300, three give
// 1200 and two give 900.
TEST(LevelButtonManager, TheListIsAsLongAsTheModesChapters) {
    struct Case {
        GameMode mode;
        int lockPanels;
        float height;
    };
    const Case cases[] = {{GameMode::MoveTheBox, 10, 3300.0f},
                          {GameMode::KillThemAll, 3, 1200.0f},
                          {GameMode::HelpStickman, 2, 900.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.mode));
        LevelListFixture list;
        list.Open(c.mode);
        EXPECT_FLOAT_EQ(list.levels->levelButtonHolder->sizeDelta.y, c.height);
        EXPECT_EQ(list.levels->currentModeButtons.size(), static_cast<size_t>(16 * c.lockPanels));
        for (int chapter = 0; chapter < 10; ++chapter) {
            // Compares two yes-or-no answers for all ten lock panels: a panel carries the mode
            // exactly when its chapter exists there. For HelpStickman panels 0 and 1 must carry it
            // and panels 2 to 9 must not.
            EXPECT_EQ(list.Lock(chapter).currentMode == c.mode, chapter < c.lockPanels) << chapter;
        }
        // At the top there is no chapter before the first, so just one neighbour is live with it.
        EXPECT_EQ(list.LiveChapters(), (std::vector<int>{0, 1}));
    }
}

TEST(LevelButtonManager, KeepsOnlyTheChapterInViewAndItsNeighboursLive) {
    LevelListFixture list;
    list.Open(GameMode::MoveTheBox);
    // A depth of 40 past the start of chapter 5, counted from 0, puts that chapter in view, so 4
    // and 6 stay live as its neighbours.
    list.levels->SetScrollDepth(5 * LevelButtonManager::CHAPTER_HEIGHT + 40.0f);
    list.Step();
    EXPECT_EQ(list.LiveChapters(), (std::vector<int>{4, 5, 6}));
    // Chapter 5 holds levels 5 * 16 + 1 = 81 to 6 * 16 = 96.
    for (int level = 81; level <= 96; ++level) {
        EXPECT_TRUE(list.Level(level).node().activeInHierarchy()) << level;
    }
    EXPECT_FALSE(list.Lock(3).node().activeSelf());

    // The last chapter is 9, so at the bottom the live set shrinks to two, as it does at the top.
    list.levels->ToBottom();
    list.Run(1.0);
    EXPECT_EQ(list.LiveChapters(), (std::vector<int>{8, 9}));
    list.levels->ToTop();
    list.Run(1.0);
    EXPECT_FLOAT_EQ(list.levels->ScrollDepth(), 0.0f);
    EXPECT_EQ(list.LiveChapters(), (std::vector<int>{0, 1}));
}

// The chapter comes from (level - 1) / 16, at 300 of depth each: level 40 gives chapter 2 and 600.
// Levels 16 and 17 sit on either side of a chapter border, so they give 0 and 300.
TEST(LevelButtonManager, OpensFirstOnTheChapterOfTheCurrentLevel) {
    struct Case {
        int open;
        float depth;
    };
    for (const Case& c : {Case{40, 600.0f}, Case{16, 0.0f}, Case{17, 300.0f}}) {
        SCOPED_TRACE(c.open);
        // The fixture stores three open levels first and calls this afterwards, so the number
        // written here wins.
        LevelListFixture list([&c] { PrefInfo::SetTotalUnlockedLevel(c.open, GameMode::MoveTheBox); });
        list.Open(GameMode::MoveTheBox, true);
        list.Run(1.5);
        EXPECT_FLOAT_EQ(list.levels->ScrollDepth(), c.depth);
    }
}

TEST(LevelButtonManager, ShowsAndFillsTheModesProgress) {
    LevelListFixture list([] { PrefInfo::SetTotalUnlockedLevel(40, GameMode::MoveTheBox); });
    list.Open(GameMode::MoveTheBox);
    EXPECT_EQ(list.levels->currentLevelText->text, "PLAY LEVEL 40");
    EXPECT_EQ(list.levels->totalLevelText->text, "LEVEL 40/160");
    EXPECT_EQ(list.levels->playNowImage->color, ThemeTable::Current().ModeColor(GameMode::MoveTheBox));
    // The bar fills over time, so its amount is read after three seconds; 40 of 160 levels is
    // 0.25.
    list.Run(3.0);
    EXPECT_FALSE(list.levels->isFilling) << "the fill arrives";
    EXPECT_FLOAT_EQ(list.levels->progressImage->fillAmount, 0.25f);

    // No open flag was stored for this mode, so its card is locked and has no current level; the
    // texts and the bar must fall back to nothing played.
    list.Open(GameMode::HelpStickman);
    EXPECT_EQ(list.levels->currentLevelText->text, "UNLOCK NOW");
    EXPECT_EQ(list.levels->totalLevelText->text, "Level 0/32");
    EXPECT_FLOAT_EQ(list.levels->progressImage->fillAmount, 0.0f);

    // A card counts as unlocked with both the open flag and at least one open level. Open must run
    // again afterwards, because the cards read the profile there.
    PrefInfo::SetModeUnlock(GameMode::HelpStickman);
    PrefInfo::SetTotalUnlockedLevel(32, GameMode::HelpStickman);
    list.Open(GameMode::HelpStickman);
    EXPECT_EQ(list.levels->totalLevelText->text, "ALL LEVELS FINISHED");
}

TEST(LevelButtonManager, SwitchesModeAtMostOnceEveryHalfSecond) {
    LevelListFixture list;
    list.Open(GameMode::MoveTheBox);
    // The refused press must not start the half-second wait, or the NextMode right after it would
    // be ignored too.
    list.levels->PreviousMode();
    EXPECT_EQ(list.levels->currentMode, GameMode::MoveTheBox) << "nothing before the first mode";

    list.levels->NextMode();
    list.levels->NextMode();
    EXPECT_EQ(list.levels->currentMode, GameMode::CollectAllStar) << "the second press is too soon";
    // The mode list and the level list each keep the selected card, and a switch has to update
    // both.
    EXPECT_EQ(list.modes->currentSelectedModeButton.Get(), list.cards[1]);
    EXPECT_EQ(list.levels->currentSelectedModeButton.Get(), list.cards[1]);
    // Half a second serves twice: the names finish sliding and the next press is accepted again.
    list.Run(0.5);
    LevelModeHeader& header = *list.levels->header;
    EXPECT_FALSE(header.modeNames[0]->activeSelf()) << "the old name slid out";
    EXPECT_TRUE(header.modeNames[1]->activeSelf());
    EXPECT_FLOAT_EQ(header.modeNames[1]->transform().localPosition().x, 0.0f);
    list.levels->NextMode();
    EXPECT_EQ(list.levels->currentMode, GameMode::DestroyTheShapes);

    list.Open(GameMode::TimeLimit);
    list.levels->NextMode();
    EXPECT_EQ(list.levels->currentMode, GameMode::TimeLimit) << "nothing after the last basic mode";
    // At the last mode the right arrow is nearly transparent, while the left one stays visible
    // because there are modes before it.
    EXPECT_LT(header.rightBtn->color.a, 0.1f);
    EXPECT_GT(header.leftBtn->color.a, 0.4f);
    list.Run(0.5);
    list.levels->PreviousMode();
    EXPECT_EQ(list.levels->currentMode, GameMode::HelpStickman);
}

TEST(LevelButtonManager, AQuickSwipeAcrossTheListSwitchesMode) {
    LevelListFixture list;
    list.Open(GameMode::MoveTheBox);
    // The pointer moves 90 to the left with a drift of 5, one frame after the press, so the
    // gesture is quick and mostly sideways. The steps between let the game see press, move and
    // release in separate frames.
    list.game.pointer().Press({1.0f, 0.0f}, {240.0f, 300.0f});
    list.Step();
    list.game.pointer().MoveTo({-0.5f, 0.1f}, {150.0f, 305.0f});
    list.Step();
    list.game.pointer().Release();
    list.Step();
    EXPECT_EQ(list.levels->currentMode, GameMode::CollectAllStar) << "a swipe to the left shows the next mode";
}

TEST(LevelButtonManager, LetsALockedModesFreeDemonstrationPlayItsFirstFiveLevels) {
    // The profile of a running demonstration: levels 1 to 6 are unlocked and 1 to 5 finished, but
    // the mode's open flag is not set, so its card stays locked.
    LevelListFixture list([] {
        PrefInfo::Set(PrefKeys::RESCUE_FREE_DEMO, 1);
        PrefInfo::SetTotalUnlockedLevel(6, GameMode::HelpStickman);
        for (int level = 1; level <= 6; ++level) {
            PrefInfo::SetLevelStats(level, GameMode::HelpStickman, true, level < 6, false, false);
        }
    });
    list.Open(GameMode::HelpStickman);
    ASSERT_TRUE(list.cards[4]->isLocked);
    for (int level = 1; level <= 5; ++level) {
        list.levels->OnSelected(list.Level(level));
        EXPECT_EQ(list.Playing(), level);
        EXPECT_EQ(list.PlayingMode(), GameMode::HelpStickman);
    }
    // Level 6 is unlocked in the profile and is still refused: the game view stays on level 5 and
    // a message appears instead of the mode's lock dialog.
    list.levels->OnSelected(list.Level(6));
    EXPECT_EQ(list.Playing(), 5);
    const Dialog& message = *MessagePanel::Instance->GetDialog(DialogType::Message);
    EXPECT_TRUE(message.node().activeSelf());
    EXPECT_EQ(message.texts, (std::vector<std::string>{"MESSAGE", "Keep playing to unlock"}));
    EXPECT_EQ(list.cards[4]->lockDialogs, 0);

    // With 2 stored the same level 1 that played a moment ago is refused, and this time the card
    // is asked for its lock dialog.
    PrefInfo::Set(PrefKeys::RESCUE_FREE_DEMO, 2);
    list.levels->OnSelected(list.Level(1));
    EXPECT_EQ(list.cards[4]->lockDialogs, 1) << "once the demonstration is over the mode's lock answers";
}

TEST(LevelButtonManager, HomeGoesBackToTheModeList) {
    LevelListFixture list;
    list.Open(GameMode::MoveTheBox);
    list.Run(0.5);
    list.ButtonNamed("Home").Click();
    // The fixture's mode list just counts these calls, so Home must ask it once to show itself and
    // once to clean up.
    EXPECT_EQ(list.modes->shown, 1);
    EXPECT_EQ(list.modes->cleaned, 1);
    list.Run(0.5);
    EXPECT_FALSE(list.levels->node().activeSelf()) << "the list slides away";
    // The buttons must be left at full scale, whatever the closing animation did to them.
    for (int level = 1; level <= 16; ++level) {
        EXPECT_FLOAT_EQ(list.Level(level).transform().localScale().x, 1.0f);
    }
}

}  // namespace
