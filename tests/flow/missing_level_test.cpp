/*
 * Runs the whole game on a cut-down level folder to check that an absent level is announced
 * instead of being opened or sold. Clicks and flow calls lead to the coming-soon dialog, and a
 * shared check then confirms that coins, chapter and selection are unchanged. The profile has to
 * be filled before the scene is built, and each wait lets delayed steps finish before the state is
 * read. A last case starts a new player without a first level and expects the menu.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/game_tables.h"
#include "economy/confirm_purchase_panel2.h"
#include "flow/controller.h"
#include "flow/game_controller.h"
#include "interface/dialog.h"
#include "interface/message_panel.h"
#include "menu/menu_controller.h"
#include "platform/core/data_folder.h"
#include "platform/engine/game.h"
#include "platform/time/date_time.h"
#include "platform/ui/button.h"
#include "profile/pref_info.h"
#include "shell/game_scene.h"
#include "tests/support/temp_dir.h"
#include "tools/player_hand.h"

namespace fs = std::filesystem;

namespace {

// Chapter 2 costs 100, so an unwanted purchase would show as 400.
constexpr int COINS = 500;

// The real game on a level folder that holds MoveTheBox 16, the last level of chapter 1, and nothing of
// chapter 2, for a returning player who has reached level 17 with coins enough to buy chapter 2.
class MissingLevel : public ::testing::Test {
protected:
    // The order of these members matters: hand is bound to game, and destruction in reverse order
    // ends the scene and the hand before the game, and the folder last.
    TempDir dir;
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    PlayerHand hand{game};
    GameScene scene;

    void SetUp() override {
        fs::create_directories(dir.path() / "levels" / "MoveTheBox");
        fs::copy_file(DataFolder() / "levels" / "MoveTheBox" / "16.json",
                      dir.path() / "levels" / "MoveTheBox" / "16.json");
        // Keeps the layout of the data folder, with prefabs beside levels, so that only level
        // files are absent.
        fs::copy(DataFolder() / "prefabs", dir.path() / "prefabs", fs::copy_options::recursive);
        PrefInfo::SetTotalUnlockedLevel(17, GameMode::MoveTheBox);
        // Level 17 is open but neither won nor skipped, so nothing except its absence keeps the
        // player out.
        PrefInfo::SetLevelStats(17, GameMode::MoveTheBox, true, false, false, false);
        PrefInfo::SetLastTimePlay(DateTime::Now());
        PrefInfo::SetCoin(COINS);
        scene = GameScene::Build(game, dir.path() / "levels");
        hand.Wait(0.6);
    }

    // Searches the scene roots in order and clicks the first button of that name, then waits for
    // the effect. An unknown name throws, which fails the test at once instead of letting it go on
    // without the click.
    void Click(const std::string& name) {
        for (size_t i = 0; i < game.scene().rootCount(); ++i) {
            if (Button* button = Button::Find(*game.scene().GetRoot(i), name)) {
                button->Click();
                hand.Wait(0.5);
                return;
            }
        }
        throw std::runtime_error("no button " + name);
    }

    void ExpectComingSoonAndNothingSpent() {
        Dialog* dialog = scene.messages->GetDialog(DialogType::ComingSoonMessage);
        // A failed ASSERT leaves only this helper, not the test that called it; here it prevents
        // the use of a null dialog.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(scene.messages->node().activeSelf() && dialog->node().activeSelf()) << "the dialog shows";
        ASSERT_EQ(dialog->texts.size(), 2u);
        EXPECT_EQ(dialog->texts[0], "COMING SOON");
        EXPECT_EQ(dialog->texts[1], "This level is on its way.\nPlease check back soon!");
        EXPECT_EQ(PrefInfo::GetCoin(), COINS) << "no coins are taken";
        EXPECT_FALSE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox)) << "the chapter stays closed";
        // The panel may not exist at all, which counts as not shown.
        EXPECT_FALSE(ConfirmPurchasePanel2::Instance != nullptr &&
                     ConfirmPurchasePanel2::Instance->IsShown());
        const LevelData* selected = scene.flow->selectedLevelData.get();
        // No selection, or another level, is fine; only level 17 would mean that the flow had gone
        // ahead.
        EXPECT_FALSE(selected != nullptr && selected->level == 17) << "level 17 is never set up";
    }
};

TEST_F(MissingLevel, TheChapterEndSaysTheNextLevelIsComingAndGoesBackToTheMenuUnpaid) {
    scene.controller->ActiveGame(GameTables::LevelRecord(GameMode::MoveTheBox, 16));
    hand.Wait(0.6);
    // Without this check, a level 16 that failed to load could make the rest of the test
    // meaningless.
    ASSERT_NE(PlayerHand::LevelInPlay(), nullptr) << "level 16 is there and plays";
    scene.flow->SkipLevel();
    // The result opens one second after the level ends, so the wait must be longer than that.
    hand.Wait(1.5);
    scene.flow->NextLevel();
    hand.Wait(1.0);
    ExpectComingSoonAndNothingSpent();

    scene.messages->Back();
    hand.Wait(1.0);
    EXPECT_FALSE(scene.flow->node().activeSelf()) << "the player is back in the menu, not on an empty board";
}

TEST_F(MissingLevel, TheLevelListSaysTheLevelIsComingBeforeOfferingOrSellingItsChapter) {
    Click("MoveTheBox Levels");
    // Both ways into the chapter are tried in one menu session. The dialog has to be closed at the
    // end of each pass, or the second pass would find the first one's dialog.
    for (const char* button : {"Level 17", "Chapter 2 Unlock"}) {
        // The checks sit in a shared helper, so the trace is what tells which button a failure
        // belongs to.
        SCOPED_TRACE(button);
        Click(button);
        ExpectComingSoonAndNothingSpent();
        EXPECT_FALSE(scene.flow->node().activeSelf()) << "the game view stays closed";
        scene.messages->Back();
        hand.Wait(1.0);
    }
}

}  // namespace

namespace {

TEST(MissingFirstLevel, ANewPlayerWhoseFirstLevelIsMissingLandsInTheMenu) {
    TempDir dir;
    // The mode's folder exists but stays empty, so even level 1 cannot be found.
    fs::create_directories(dir.path() / "levels" / "MoveTheBox");
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    GameScene scene = GameScene::Build(game, dir.path() / "levels");
    PlayerHand(game).Wait(1.0);
    EXPECT_FALSE(scene.flow->node().activeSelf()) << "no empty board";
    EXPECT_TRUE(scene.controller->menuController->node().activeSelf());
}

}  // namespace
