/*
 * Builds the complete game scene and plays it by stepping frames, clicking buttons, swiping and
 * changing the profile. The tests cover where a player lands, what the first level teaches, how
 * the interface shields the level from a press, and what happens when the profile cannot be
 * written. Scene building only sets things up; views, tutorials and hints appear over the
 * following frames, so each test steps the game before it looks.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/controller.h"
#include "flow/game_controller.h"
#include "interface/dialog.h"
#include "interface/message_panel.h"
#include "level/hints/hint.h"
#include "level/level_generator.h"
#include "level/level_map.h"
#include "level/objects/swipe_slicer.h"
#include "platform/engine/game.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"
#include "shell/game_scene.h"
#include "tests/support/every_level_folder.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

TEST(GameScene, ANewPlayerLandsInTheFirstLevelAndAReturningOneInTheMenu) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    GameScene scene = GameScene::Build(game, std::string(KERFEL_TEST_FIXTURES) + "/levels");
    for (int frame = 0; frame < 30; ++frame) {
        game.Step(FRAME);
    }
    EXPECT_TRUE(scene.flow->node().activeSelf()) << "the game view is shown";
    EXPECT_EQ(scene.flow->selectedLevelData->level, 1);
    EXPECT_EQ(scene.flow->selectedLevelData->mode, GameMode::MoveTheBox);
    ASSERT_TRUE(scene.generator->selectedLevelMap);
    EXPECT_EQ(SwipeSlicer::Instance, scene.swipe) << "the swipe is awake with the view";

    Game returning(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    // Written after the game exists and before its scene is built, so the start already finds five
    // open levels.
    PrefInfo::SetTotalUnlockedLevel(5, GameMode::MoveTheBox);
    GameScene menuScene = GameScene::Build(returning, EveryLevelFolder());
    for (int frame = 0; frame < 30; ++frame) {
        returning.Step(FRAME);
    }
    EXPECT_FALSE(menuScene.flow->node().activeSelf()) << "three or more open levels: the menu";

    Button* play = Button::Find(*returning.scene().Find("Menu"), "MoveTheBox Play");
    ASSERT_NE(play, nullptr);
    // The click is followed by more frames before the view is checked, as the start was.
    play->Click();
    for (int frame = 0; frame < 30; ++frame) {
        returning.Step(FRAME);
    }
    EXPECT_TRUE(menuScene.flow->node().activeSelf()) << "the mode card's play button plays";
    EXPECT_EQ(menuScene.flow->selectedLevelData->level, 5) << "the highest open level of the default mode";
}

}  // namespace

namespace {

TEST(GameScene, TheFirstLevelTeachesByItsTutorialPageHintAndFirstCut) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    GameScene scene = GameScene::Build(game);
    // 36 frames are 0.6 s, by which time the tutorial page has been opened; the hint is looked for
    // after 40 more, at about 1.3 s.
    for (int frame = 0; frame < 36; ++frame) {
        game.Step(FRAME);
    }
    EXPECT_EQ(game.store().GetInt("Tutorial_1_MoveTheBox", 0), 1) << "the mode's first page was opened";
    for (int frame = 0; frame < 40; ++frame) {
        game.Step(FRAME);
    }
    EXPECT_TRUE(game.log().Contains("SHOW HINT"));
    // The value is the index of the chosen hint, so 0 is the first one and does not mean that none
    // was chosen.
    EXPECT_EQ(PrefInfo::GetLevelSingleHint(1, GameMode::MoveTheBox), 0)
        << "a tutorial's hint counts as chosen";

    LevelMap* map = scene.flow->SelectedLevelMap();
    ASSERT_NE(map, nullptr);
    // Takes the two end points of the hint's first cut, so the test cuts where the level itself
    // suggests and holds no coordinates of its own.
    const auto [a, b] = map->hint->Solution().front();
    ASSERT_TRUE(scene.swipe->Slice(a, b));
    EXPECT_TRUE(game.log().Contains("FIRST"));
    EXPECT_EQ(map->currentTotalSlice, 1);
}

}  // namespace

namespace {

// A swipe that starts on the interface (a button covering the level) is never a cut; without the cover the
// same swipe cuts the first level's plank.
TEST(GameScene, APressTheInterfaceTakesNeverReachesTheSwipe) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    GameScene scene = GameScene::Build(game);
    const auto frames = [&game](int count) {
        for (int frame = 0; frame < count; ++frame) {
            game.Step(FRAME);
        }
    };
    frames(90);
    Node& cover = game.scene().CreateNode("Cover", game.scene().Find("Interface"));
    auto& rect = cover.AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the cover over its whole parent,
    // whatever the size of the screen.
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    cover.AddComponent<UIImage>();
    cover.AddComponent<Button>();
    // A straight stroke downwards from y 1.6 to 0.4, through the plank at y 1. Frames run between
    // press, move and release so that the game sees them as separate moments.
    const auto swipe = [&] {
        const Vec2 canvas{180.0f, 320.0f};
        game.pointer().Press({-0.55f, 1.6f}, canvas);
        frames(2);
        game.pointer().MoveTo({-0.55f, 0.4f}, canvas);
        frames(2);
        game.pointer().Release();
        frames(2);
    };
    const LevelMap* map = scene.generator->selectedLevelMap.Get();
    ASSERT_NE(map, nullptr);

    // The covered swipe goes first: the level must still be uncut for the count of 1 at the end to
    // belong to the second swipe.
    swipe();
    EXPECT_EQ(map->currentTotalSlice, 0) << "the button took the press";
    cover.SetActive(false);
    swipe();
    EXPECT_EQ(map->currentTotalSlice, 1);
}

}  // namespace

namespace {

TEST(GameScene, ProgressThatCannotBeSavedIsToldOnceWhileSavingGoesOnQuietly) {
    TempDir dir;
    Game game(Game::Settings{.profilePath = dir.File("profile.db"), .seed = 1, .captureLog = true});
    GameScene scene = GameScene::Build(game, std::string(KERFEL_TEST_FIXTURES) + "/levels");
    const auto stepSeconds = [&game](double seconds) {
        for (double passed = 0.0; passed < seconds; passed += FRAME) {
            game.Step(FRAME);
        }
    };
    stepSeconds(0.5);
    // Counts afresh on every call, so it can be asked after any stretch of play. Only error lines
    // about saving the profile are included.
    const auto saveErrors = [&game] {
        return std::count_if(game.log().Lines().begin(), game.log().Lines().end(), [](const Log::Line& line) {
            return line.level == Log::Level::Error &&
                   line.text.find("Cannot save profile") != std::string::npos;
        });
    };
    {
        // The disk counts as full until this object goes out of scope; the closing brace is what
        // lets later saves succeed.
        FullDisk full;
        // Changing the coins leaves something to save, and 3 s are enough for the attempt to fail
        // and the message to open.
        PrefInfo::SetCoin(40);
        stepSeconds(3.0);
        Dialog* dialog = scene.messages->GetDialog(DialogType::Message);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(scene.messages->node().activeSelf());
        // Without a language table each text reads as its key.
        EXPECT_EQ(dialog->texts,
                  (std::vector<std::string>{"Save_Problem_Title_Text", "Save_Problem_Disk_Full_Text"}));
        scene.messages->Close();
        // A second change after the message was closed gives saving another reason to fail. Ten
        // seconds later there is still one logged error and no new message, while the change stays
        // marked as unsaved.
        PrefInfo::SetCoin(41);
        stepSeconds(10.0);
        EXPECT_FALSE(scene.messages->node().activeSelf()) << "told once";
        EXPECT_EQ(saveErrors(), 1);
        EXPECT_TRUE(game.store().HasUnsavedChanges());
    }
    // Nothing is changed here, so the store can become clean only by trying the earlier save
    // again.
    stepSeconds(2.0);
    EXPECT_FALSE(game.store().HasUnsavedChanges()) << "saving was retried";
}

}  // namespace
