/*
 * Checks the list of game modes: what each card shows, what opens a locked mode, and where a click
 * leads. Start, given an optional callback that fills the profile, sets up the scene; Card, List
 * and Playing then reach the mode cards, their list and the level in play. A choice runs from a
 * card either straight into a level, to the lock dialog, to the coin question for a closed
 * chapter, or to the mode's level list. Run lets slides and dialogs finish before the outcome is
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/price_data.h"
#include "base/theme_table.h"
#include "economy/coin_manager.h"
#include "economy/confirm_purchase_panel2.h"
#include "interface/dialog.h"
#include "interface/message_panel.h"
#include "localisation/language.h"
#include "menu/back_ground_manager.h"
#include "menu/confirm_purchase_panel.h"
#include "menu/level_button_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "tests/menu/mode_menu_fixture.h"

namespace {

using ModeList = ModeMenuFixture;

std::string Shown(const Ref<Text>& label) {
    return label->text;
}

// Also false when a parent is hidden, since a card's parts can be switched off with the group they
// sit in.
bool IsShown(const Ref<Node>& node) {
    return node->activeInHierarchy();
}

// Builds the colour the way the dialog text writes it, so expected texts follow the theme and hold
// no fixed code.
std::string ColorTag(GameMode mode) {
    const Color color = ThemeTable::Current().ModeColor(mode);
    return Controller::HexConverter(color.r, color.g, color.b, color.a);
}

TEST_F(ModeList, AFreshPlayerHasOnlyTheFirstModeOpenAndTheLockNamesWhatOpensTheNext) {
    Start();
    ASSERT_EQ(List().listBtn.size(), 6u);
    EXPECT_EQ(List().content->sizeDelta.y, 600.0f);

    const ModeButton& first = Card(GameMode::MoveTheBox);
    EXPECT_FALSE(first.isLocked);
    EXPECT_EQ(Shown(first.modeNameText), "MOVE THE BOX");
    // Three levels are open and the third is still to be played, so 2 of 160 count as finished,
    // while the current level is 3.
    EXPECT_EQ(Shown(first.progressText), "2/160") << "all open levels but the highest are finished";
    EXPECT_FLOAT_EQ(first.progressBar->fillAmount, 2.0f / 160.0f);
    EXPECT_EQ(Shown(first.currentLevelText), "LEVEL 3");
    EXPECT_EQ(first.currentLevel->level, 3);
    EXPECT_TRUE(IsShown(first.playState));
    EXPECT_FALSE(IsShown(first.lockState));
    // The other five modes have no open level, so their cards have no current level to play.
    for (int mode = 1; mode < 6; ++mode) {
        const ModeButton& card = Card(static_cast<GameMode>(mode));
        SCOPED_TRACE(mode);
        EXPECT_TRUE(card.isLocked);
        EXPECT_EQ(card.currentLevel, nullptr);
        // The price text is filled in even though its tag stays hidden.
        EXPECT_EQ(Shown(card.priceText), "0");
        EXPECT_FALSE(IsShown(card.priceTag)) << "a free mode shows only its lock";
        EXPECT_TRUE(IsShown(card.lockState));
        EXPECT_FALSE(IsShown(card.playState));
    }
    EXPECT_EQ(Shown(Card(GameMode::HelpStickman).progressText), "0/32");

    // A click on a locked card opens the lock dialog, which names the mode and level that would
    // open it.
    Click("CollectAllStar");
    const ConfirmPurchasePanel& lock = *ConfirmPurchasePanel::Instance;
    ASSERT_TRUE(lock.IsShown());
    EXPECT_EQ(Shown(lock.titleText), "COLLECT ALL STARS");
    EXPECT_EQ(Shown(lock.descriptionText), "Finish level 160 of <color=" + ColorTag(GameMode::MoveTheBox) +
                                               ">MOVE THE BOX</color>\nor unlock this mode now");
    EXPECT_EQ(Shown(lock.buyButtonText), "PLAY NOW");

    // Shows the dialog for another card directly, to read the level that opens that mode: 127
    // here, against 160 for CollectAllStar.
    ConfirmPurchasePanel::Instance->Show(Card(GameMode::KillThemAll), "", 0, ToInt(GameMode::KillThemAll), 0);
    EXPECT_EQ(Shown(lock.descriptionText), "Finish level 127 of <color=" + ColorTag(GameMode::MoveTheBox) +
                                               ">MOVE THE BOX</color>\nor unlock this mode now")
        << "the level that opens KillThemAll early is one of MoveTheBox";
    // The dialog acts on the mode it was last shown for, so it is set back to CollectAllStar
    // before its button is clicked.
    ConfirmPurchasePanel::Instance->Show(Card(GameMode::CollectAllStar), "", 0,
                                         ToInt(GameMode::CollectAllStar), 0);

    Click("Go Play");
    Run(30);
    ASSERT_NE(Playing(), nullptr) << "the dialog goes and plays the mode that opens CollectAllStar";
    // The level played is the highest open one of MoveTheBox, not the level 160 the text asks for.
    EXPECT_EQ(*Playing(), LevelData(3, GameMode::MoveTheBox));
    EXPECT_FALSE(lock.IsShown());
}

TEST_F(ModeList, TheStartUpPassOpensAModeThatHasOpenLevels) {
    // Stores open levels without an open flag; the pass that follows has to open the mode from
    // them. It runs in the callback, after the levels are written.
    Start([] {
        PrefInfo::SetTotalUnlockedLevel(12, GameMode::CollectAllStar);
        Controller::CheckModeUnlock();
    });
    const ModeButton& card = Card(GameMode::CollectAllStar);
    EXPECT_FALSE(card.isLocked);
    EXPECT_EQ(Shown(card.currentLevelText), "LEVEL 12");

    // This button on the card starts the current level directly, with no dialog in between.
    Click("CollectAllStar Play");
    Run(30);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(*Playing(), LevelData(12, GameMode::CollectAllStar));
}

// One row for the lock dialog: the locked card that is clicked, the modes prepared in the profile,
// and the mode that must end up being played.
struct LeadCase {
    GameMode locked;
    std::vector<GameMode> open;
    // Played as a free demonstration: open levels but no open flag.
    std::vector<GameMode> demonstrated;
    GameMode played;
};

// The search goes back from the locked mode and takes the first one with an open flag. In the
// second row KillThemAll is nearer to HelpStickman but merely demonstrated, so DestroyTheShapes is
// played. In the third nothing else is open, so it ends at MoveTheBox.
TEST_F(ModeList, TheLockDialogPlaysTheNearestOpenModeBeforeTheLockedOne) {
    const LeadCase cases[] = {
        {GameMode::HelpStickman, {GameMode::CollectAllStar}, {}, GameMode::CollectAllStar},
        {GameMode::HelpStickman,
         {GameMode::CollectAllStar, GameMode::DestroyTheShapes},
         {GameMode::KillThemAll},
         GameMode::DestroyTheShapes},
        {GameMode::KillThemAll, {}, {}, GameMode::MoveTheBox},
        {GameMode::DestroyTheShapes, {GameMode::CollectAllStar}, {}, GameMode::CollectAllStar},
    };
    for (const LeadCase& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.locked)) + " -> " + std::string(ToString(c.played)));
        // Starts afresh for each row, so modes opened by one row do not count in the next.
        Start([&c] {
            for (GameMode mode : c.open) {
                PrefInfo::SetTotalUnlockedLevel(4, mode);
                PrefInfo::SetModeUnlock(mode);
            }
            for (GameMode mode : c.demonstrated) {
                // Open levels without SetModeUnlock, which is what keeps a demonstrated mode
                // locked.
                PrefInfo::SetTotalUnlockedLevel(5, mode);
            }
        });
        Click(std::string(ToString(c.locked)));
        Click("Go Play");
        Run(30);
        ASSERT_NE(Playing(), nullptr);
        EXPECT_EQ(Playing()->mode, c.played);
        // Play resumes at the highest open level, so a mode prepared above starts at 4.
        EXPECT_EQ(Playing()->level, PrefInfo::GetTotalUnlockedLevel(c.played));
    }
}

TEST_F(ModeList, TimeLimitOnlyEverSaysItIsComingSoon) {
    // Gives the mode an open level and the open flag, which would let another mode play, to show
    // that neither matters here.
    Start([] {
        PrefInfo::SetTotalUnlockedLevel(1, GameMode::TimeLimit);
        PrefInfo::SetModeUnlock(GameMode::TimeLimit);
    });
    ModeButton& card = Card(GameMode::TimeLimit);
    const Dialog& comingSoon = *scene.messages->GetDialog(DialogType::ComingSoonMessage);
    // Runs the same checks for both ways to choose a card, selecting it and pressing play, by
    // calling each through a member pointer.
    for (void (ModeButton::*select)() : {&ModeButton::OnSelectLevel, &ModeButton::OnSelectPlayNow}) {
        (card.*select)();
        Run(10);
        EXPECT_TRUE(comingSoon.node().activeSelf());
        EXPECT_EQ(comingSoon.texts,
                  (std::vector<std::string>{"COMING SOON",
                                            "Time Limit Mode will be available soon.\nStay tuned."}));
        EXPECT_EQ(Playing(), nullptr);
        EXPECT_TRUE(List().IsShown());
        EXPECT_FALSE(ConfirmPurchasePanel::Instance->IsShown());
        // Closed and given time to go, so the second way has to open the dialog again by itself.
        scene.messages->Close();
        Run(30);
    }
}

TEST_F(ModeList, TheComingSoonDialogSpeaksTheChosenLanguage) {
    // The language is stored before the scene starts, so no change of language is involved; the
    // texts must be right from the first showing.
    Start([] { PrefInfo::SetLanguage(static_cast<int32_t>(Language::DE)); });
    Card(GameMode::TimeLimit).OnSelectLevel();
    Run(10);
    EXPECT_EQ(
        scene.messages->GetDialog(DialogType::ComingSoonMessage)->texts,
        (std::vector<std::string>{"DEMNÄCHST", "Der Zeitlimit-Modus ist bald verfügbar.\nBleib dran."}));
}

TEST_F(ModeList, PlayingIntoAClosedChapterAsksForItsCoinsFirst) {
    // With 16 levels to a chapter, level 17 is the first of the second one, which is still closed.
    Start([] { PrefInfo::SetTotalUnlockedLevel(17, GameMode::MoveTheBox); });
    Click("MoveTheBox Play");
    const ConfirmPurchasePanel2& confirm = *ConfirmPurchasePanel2::Instance;
    ASSERT_TRUE(confirm.IsShown());
    EXPECT_EQ(confirm.title, "UNLOCK CHAPTER");
    // Chapters count from 0 in the price table, so 1 is the second chapter.
    EXPECT_EQ(confirm.price, PriceData::Current().GetPrice(1, GameMode::MoveTheBox));
    // The list stays in its buying state while the question is open, and no level may start until
    // it is answered.
    EXPECT_TRUE(List().isBuying);
    EXPECT_EQ(Playing(), nullptr);

    // Adds exactly the price, so there is enough whatever the purse held before.
    CoinManager::Add(confirm.price);
    // Accepting does three things in turn: it pays for the chapter, ends the buying state and
    // starts the level that was waiting.
    ConfirmPurchasePanel2::Instance->Accept();
    Run(30);
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
    EXPECT_FALSE(List().isBuying);
    ASSERT_NE(Playing(), nullptr);
    EXPECT_EQ(*Playing(), LevelData(17, GameMode::MoveTheBox));
}

TEST_F(ModeList, TheLevelsButtonSlidesTheListAwayForTheModesLevelsAndItsBackground) {
    Start([] {
        PrefInfo::SetTotalUnlockedLevel(2, GameMode::CollectAllStar);
        PrefInfo::SetModeUnlock(GameMode::CollectAllStar);
    });
    const LevelButtonManager& levels = *List().levelButtonManager;
    EXPECT_FALSE(levels.node().activeSelf());

    // The level list must be up and set to the mode at once, while the mode list is still sliding
    // out.
    Click("CollectAllStar Levels");
    EXPECT_TRUE(levels.node().activeSelf());
    EXPECT_EQ(levels.currentMode, GameMode::CollectAllStar);
    EXPECT_EQ(List().currentSelectedModeButton.Get(), &Card(GameMode::CollectAllStar));
    EXPECT_LT(List().transform().localPosition().y, 0.0f) << "sliding down";
    Run(40);
    EXPECT_FALSE(List().IsShown());
    // The hidden list is put back at its resting place, not left where the slide ended.
    EXPECT_EQ(List().transform().localPosition(), Vec2{});
    const Node& backgrounds = *BackGroundManager::Instance->content;
    // The chosen background is moved to be the last child, so it lies over the one that fades out.
    const Node& chosen = *backgrounds.GetChild(backgrounds.childCount() - 1);
    EXPECT_EQ(chosen.name, "CollectAllStar");
    EXPECT_TRUE(chosen.activeSelf());
    EXPECT_FALSE(backgrounds.FindChild("MoveTheBox")->activeSelf()) << "faded out underneath";

    scene.controller->menuController->OnBack();
    // The way back starts from well below the screen's middle, more than 500 down, and ends at
    // rest after the frames that follow.
    EXPECT_LT(List().transform().localPosition().y, -500.0f) << "back: the list slides in again from below";
    Run(40);
    EXPECT_TRUE(List().IsShown());
    EXPECT_FALSE(levels.node().activeSelf());
    EXPECT_EQ(List().transform().localPosition(), Vec2{});
    // Going back restores the first mode's background too, and the one chosen for the level list
    // is switched off.
    EXPECT_TRUE(backgrounds.FindChild("MoveTheBox")->activeSelf());
    EXPECT_FALSE(backgrounds.FindChild("CollectAllStar")->activeSelf());
}

TEST_F(ModeList, CardsFadeUnderTheTitleAsTheListScrollsAndTheTitleShrinks) {
    Start();
    const Node& title = *List().middle_mode_ani;
    EXPECT_EQ(title.transform().localScale(), (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(Card(GameMode::MoveTheBox).fade->alpha, 1.0f);

    // A normalized position of 0 is the end of the list: the first card has gone up under the
    // title and the last one is in full view.
    List().sr->SetVerticalNormalizedPosition(0.0f);
    Run(2);
    EXPECT_EQ(Card(GameMode::MoveTheBox).fade->alpha, 0.0f) << "scrolled up under the title";
    EXPECT_EQ(Card(GameMode::TimeLimit).fade->alpha, 1.0f);
    // At the end of the scroll the title has lost its whole TITLE_SHRINK.
    EXPECT_FLOAT_EQ(title.transform().localScale().x, 1.0f - ModeButtonManager::TITLE_SHRINK);
}

TEST_F(ModeList, ScrollsNoFurtherThanToShowTheLastCardAtTheBottom) {
    Start();
    List().sr->SetVerticalNormalizedPosition(0.0f);
    Run(2);
    // Both rectangles are compared by their lower edges. The last card may end at or above the
    // view's edge, but less than half a card pitch above it.
    const UIRect view = List().sr->GetComponent<RectTransform>()->Rect();
    const UIRect last = Card(GameMode::TimeLimit).GetComponent<RectTransform>()->Rect();
    EXPECT_GE(last.min.y, view.min.y) << "the last card is whole";
    EXPECT_LT(last.min.y - view.min.y, ModeButtonManager::CARD_PITCH * 0.5f) << "no empty screen below it";
}

TEST_F(ModeList, TheListFollowsAChangeOfLanguage) {
    Start();
    // The list is already on screen, so its title and cards have to replace their texts without
    // being built again.
    language->ChangeLanguage(3);
    Run(3);
    EXPECT_EQ(List().middle_mode_ani->GetComponent<Text>()->text, "SPIELMODI");
    EXPECT_EQ(Shown(Card(GameMode::MoveTheBox).modeNameText), "BEWEG DIE KISTE");
    // This label reads the same in both languages; what counts is that the card still shows level
    // 3 after the change.
    EXPECT_EQ(Shown(Card(GameMode::MoveTheBox).currentLevelText), "LEVEL 3");
}

TEST_F(ModeList, UnlockingADemonstratedModeKeepsItsLevels) {
    // Five open levels but no open flag, which is what a demonstration leaves behind.
    Start([] { PrefInfo::SetTotalUnlockedLevel(5, GameMode::KillThemAll); });
    ModeButton& card = Card(GameMode::KillThemAll);
    ASSERT_TRUE(card.isLocked) << "a demonstration leaves the card locked";
    // Unlocking has to set the flag and refresh the card, but must not start the mode again at
    // level 1: the five open levels stay and the card offers level 5.
    card.Unlock();
    EXPECT_FALSE(card.isLocked);
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::KillThemAll));
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::KillThemAll), 5);
    EXPECT_EQ(Shown(card.currentLevelText), "LEVEL 5");
}

}  // namespace
