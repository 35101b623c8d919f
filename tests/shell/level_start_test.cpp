/*
 * Checks that a level named as text such as "MoveTheBox:5" is started once a game scene exists,
 * and that text naming no startable level is refused with a message. Parse turns the text into an
 * object that is stepped each frame after the game and stays pending until the level has been
 * selected.
 */
#include "shell/level_start.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "flow/game_controller.h"
#include "platform/engine/game.h"
#include "shell/game_scene.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The window starts the named level this way, over the start-up's own choice of the first level.
TEST(LevelStart, StartsTheNamedLevelOnceTheGameSceneIsUp) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    LevelStart start(LevelStart::Parse("MoveTheBox:5"));
    // A whole second passes here with no scene built, so time alone must not end the wait.
    start.Step(1.0);
    EXPECT_TRUE(start.IsPending()) << "the loading screen is still up: no game scene yet";
    const GameScene scene = GameScene::Build(game);
    // 90 frames of 1/60 s give the scene 1.5 s to come up and take the level.
    for (int frame = 0; frame < 90; ++frame) {
        game.Step(FRAME);
        start.Step(FRAME);
    }
    EXPECT_FALSE(start.IsPending());
    EXPECT_EQ(scene.flow->selectedLevelData->level, 5);
    EXPECT_EQ(scene.flow->selectedLevelData->mode, GameMode::MoveTheBox);
}

TEST(LevelStart, RefusesALevelItCannotStart) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"MoveTheBox", "--level: expected MODE:N, such as MoveTheBox:3, not \"MoveTheBox\""},
        {"MoveTheBox:x", "expected MODE:N"},
        {"Nowhere:3", "--level: no level 3 in mode \"Nowhere\""},
        {"MoveTheBox:0", "no level 0 in mode \"MoveTheBox\""},
        {"MoveTheBox:17", "--level: level 17 of MoveTheBox has no level file"},
    };
    for (const auto& [text, message] : cases) {
        try {
            LevelStart::Parse(text);
            // Records a failure without leaving the loop, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
