/*
 * Sends requests through the static Vibration interface under a stored setting and reads back the
 * last one recorded. Off or a zero length must leave no request.
 */
#include "platform/sdk/vibration.h"

#include <gtest/gtest.h>

#include "platform/engine/game.h"
#include "tests/support/temp_dir.h"

namespace {

struct VibrationTest : ::testing::Test {
    TempDir folder;
    Game game{Game::Settings{.profilePath = folder.File("profile.db"), .seed = 1, .captureLog = true}};

    // Vibration's last request is static and would otherwise leak from one test into the next.
    void SetUp() override { Vibration::Forget(); }
};

TEST_F(VibrationTest, VibratesWhileTheSettingIsOnOrMissing) {
    Vibration::Vibrate(150);
    ASSERT_TRUE(Vibration::LastRequest().has_value());
    EXPECT_EQ(Vibration::LastRequest()->milliseconds, 150);

    // The call above ran with no setting stored, the missing case.
    game.store().SetInt(Vibration::SETTING_KEY, 1);
    Vibration::Vibrate();
    EXPECT_EQ(Vibration::LastRequest()->milliseconds, Vibration::DEFAULT_LENGTH);
}

TEST_F(VibrationTest, NothingVibratesWithTheSettingOff) {
    game.store().SetInt(Vibration::SETTING_KEY, 0);
    Vibration::Vibrate(150);
    Vibration::Vibrate();
    EXPECT_FALSE(Vibration::LastRequest().has_value());
}

TEST_F(VibrationTest, ALengthOfNothingIsLoggedAndIgnored) {
    Vibration::Vibrate(0);
    EXPECT_FALSE(Vibration::LastRequest().has_value());
    EXPECT_TRUE(game.log().Contains("Vibration of 0 ms"));
}

}  // namespace
