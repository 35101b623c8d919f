/*
 * Plays three named steps through StepwiseSceneLoad, one Advance call standing for one frame, and
 * checks that a throwing step is logged and passed over while activation waits for permission.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/game.h"
#include "platform/scene/stepwise_scene_load.h"

namespace {

TEST(StepwiseSceneLoad, OneStepAFrameThenWaitsAtNinetyPercentForActivation) {
    Game game{Game::Settings{.profilePath = "", .seed = 0, .captureLog = true}};
    std::vector<std::string> ran;
    StepwiseSceneLoad load({{"sounds", [&ran] { ran.push_back("sounds"); }},
                            {"sprites", [] { throw std::runtime_error("atlas too big"); }},
                            {"fonts", [&ran] { ran.push_back("fonts"); }}},
                           [&ran] { ran.push_back("activation"); });
    EXPECT_FLOAT_EQ(load.progress(), 0.0f);
    load.Advance();
    // Finished steps share the first 0.9 of the progress, so one of three gives 0.3; the failed
    // step counts as finished too.
    EXPECT_FLOAT_EQ(load.progress(), 0.3f);
    load.Advance();
    load.Advance();
    EXPECT_FLOAT_EQ(load.progress(), 0.9f);
    EXPECT_TRUE(game.log().Contains("step 'sprites' failed: atlas too big"));

    // These frames have no steps left and must not activate.
    load.Advance();
    load.Advance();
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(ran, (std::vector<std::string>{"sounds", "fonts"}));

    load.allowSceneActivation = true;
    load.Advance();
    load.Advance();
    EXPECT_TRUE(load.isDone());
    EXPECT_FLOAT_EQ(load.progress(), 1.0f);
    EXPECT_EQ(ran, (std::vector<std::string>{"sounds", "fonts", "activation"}));
}

}  // namespace
