/*
 * Plays one whole level through the assembled scene. The level's own stored solution is fed to the
 * slicer as the swipe, and frames are stepped until the result panel shows itself. Medals and
 * coins are read only after further frames, and a click on the panel's button then has to close it
 * and select level 2.
 */
#include <gtest/gtest.h>

#include "economy/coin_manager.h"
#include "flow/game_controller.h"
#include "hud/result_panel.h"
#include "level/hints/hint.h"
#include "level/level_map.h"
#include "level/objects/swipe_slicer.h"
#include "platform/engine/game.h"
#include "platform/ui/button.h"
#include "shell/game_scene.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The first level won with its one cut: the result panel opens with three medals, pays the coins and goes on
// to the second level.
TEST(ResultFlow, AWonLevelOpensTheResultWhichPaysAndGoesOn) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    GameScene scene = GameScene::Build(game);
    const auto run = [&game](double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so 1.5 s gives 90 frames
        // even if the division lands just below 90.
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    };
    run(1.5);
    LevelMap* map = scene.flow->SelectedLevelMap();
    ASSERT_NE(map, nullptr);
    const auto [a, b] = map->hint->Solution().front();
    ASSERT_TRUE(scene.swipe->Slice(a, b));
    ResultPanel* panel = ResultPanel::Instance;
    ASSERT_NE(panel, nullptr);
    // The wait ends as soon as the panel shows and gives up after 900 frames, which is 15 s of
    // game time.
    for (int frame = 0; frame < 900 && !panel->node().activeSelf(); ++frame) {
        game.Step(FRAME);
    }
    ASSERT_TRUE(panel->node().activeSelf()) << "the win opens the result";
    run(2.5);
    int shownMedals = 0;
    for (const Ref<Node>& medal : panel->medals) {
        shownMedals += medal->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shownMedals, 3);
    EXPECT_EQ(CoinManager::Coins(), 15 + panel->bonus);

    Button::Find(panel->node(), "Next Level")->Click();
    run(1.5);
    EXPECT_FALSE(panel->node().activeSelf());
    EXPECT_EQ(scene.flow->selectedLevelData->level, 2);
}

}  // namespace
