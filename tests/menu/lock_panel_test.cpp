/*
 * Covers the panel above each chapter of the level list: its header, its lock, and the two ways to
 * buy the chapter, by the unlock button or by choosing a level inside it. Coins and progress are
 * written to the profile before the list opens. Results are read back from the profile, the purse
 * and the panel's nodes, with frames run in between where the lock fades.
 */
#include "menu/lock_panel.h"

#include <gtest/gtest.h>

#include "economy/coin_manager.h"
#include "economy/confirm_purchase_panel2.h"
#include "platform/sdk/vibration.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/menu/level_list_fixture.h"

namespace {

TEST(LockPanel, EveryChapterOfTheModeHasAHeaderAndTheClosedOnesALock) {
    // Chapter stars are stored counting from 1, while Lock and ChapterPrice count from 0, so these
    // 44 belong to Lock(0).
    LevelListFixture list([] { PrefInfo::SetTotalStarChapter(1, GameMode::MoveTheBox, 44); });
    list.Open(GameMode::MoveTheBox);
    EXPECT_EQ(list.Lock(0).chapterNameText->text, "CHAPTER 1");
    EXPECT_EQ(list.Lock(0).totalMedalText->text, "44");
    // The header is holder2 and the lock is holder; they are switched separately, so an open
    // chapter can show the first without the second.
    EXPECT_TRUE(list.Lock(0).holder2->activeSelf());
    EXPECT_FALSE(list.Lock(0).holder->activeSelf()) << "the first chapter is always open";
    EXPECT_TRUE(list.Lock(1).holder->activeSelf());
    EXPECT_EQ(list.Lock(1).priceText->text, std::to_string(LockPanel::ChapterPrice(1, GameMode::MoveTheBox)));
    EXPECT_NE(Button::Find(list.levels->node(), "Chapter 2 Unlock"), nullptr);
}

TEST(LockPanel, BuysItsChapterOnlyWithEnoughCoins) {
    LevelListFixture list([] { PrefInfo::SetCoin(50); });
    list.Open(GameMode::MoveTheBox);
    const int price = LockPanel::ChapterPrice(1, GameMode::MoveTheBox);
    ASSERT_GT(price, 50);
    // Clears earlier requests, so that the one read below can come only from the refused click.
    Vibration::Forget();
    list.ButtonNamed("Chapter 2 Unlock").Click();
    ASSERT_TRUE(Vibration::LastRequest().has_value());
    EXPECT_EQ(Vibration::LastRequest()->milliseconds, LockPanel::REFUSAL_VIBRATION_MS);
    EXPECT_EQ(CoinManager::Coins(), 50);
    EXPECT_FALSE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));

    // The purse now holds 50 + 500 = 550, and the price must leave it exactly once.
    CoinManager::Add(500);
    list.ButtonNamed("Chapter 2 Unlock").Click();
    EXPECT_EQ(CoinManager::Coins(), 550 - price);
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
    // The second click comes before any frame has run, so the chapter must already count as bought
    // although its lock has not faded yet.
    list.ButtonNamed("Chapter 2 Unlock").Click();
    EXPECT_EQ(CoinManager::Coins(), 550 - price) << "bought once";

    LockPanel& lock = list.Lock(1);
    // After 0.3 seconds the lock is caught halfway; 0.4 more ends the fade. Alpha and scale must
    // then be back at 1, or the panel would look wrong when its lock is shown again.
    list.Run(0.3);
    EXPECT_TRUE(lock.holder->activeSelf());
    EXPECT_LT(lock.holderGroup->alpha, 0.7f) << "fading";
    EXPECT_GT(lock.holder->transform().localScale().x, 1.0f) << "and swelling";
    list.Run(0.4);
    EXPECT_FALSE(lock.holder->activeSelf());
    EXPECT_TRUE(lock.holder2->activeSelf()) << "the chapter keeps its header";
    EXPECT_FLOAT_EQ(lock.holderGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(lock.holder->transform().localScale().x, 1.0f);
}

TEST(LockPanel, AClosedChapterAsksBeforeItsLevelIsPlayed) {
    LevelListFixture list([] {
        // Level 17 is open in the profile, but it is the first of the second chapter, which has
        // not been bought.
        PrefInfo::SetTotalUnlockedLevel(17, GameMode::MoveTheBox);
        PrefInfo::SetLevelStats(17, GameMode::MoveTheBox, true, false, false, false);
        PrefInfo::SetCoin(10);
    });
    list.Open(GameMode::MoveTheBox);
    list.ButtonNamed("Level 17").Click();
    ConfirmPurchasePanel2& confirm = *ConfirmPurchasePanel2::Instance;
    ASSERT_TRUE(confirm.IsShown());
    EXPECT_EQ(confirm.price, LockPanel::ChapterPrice(1, GameMode::MoveTheBox));
    EXPECT_EQ(confirm.title, "UNLOCK CHAPTER");
    // Accepting with 10 coins must change nothing and still leave the question usable, since the
    // same panel is accepted again below.
    confirm.Accept();
    EXPECT_FALSE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox)) << "too few coins buy nothing";
    EXPECT_EQ(list.Playing(), 0);

    CoinManager::Add(500);
    confirm.Accept();
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
    EXPECT_EQ(list.Playing(), 17);
    // Once the level plays, none may be left waiting in tempLevelData.
    EXPECT_EQ(list.levels->tempLevelData, nullptr);
}

}  // namespace
