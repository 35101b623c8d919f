/*
 * Steps the screen flash and the camera transition through game time and samples them at chosen
 * moments. A flash is full by 0.35 s, still full at 0.75 s, fading at 0.85 s and hidden by 1.05 s.
 * The transition moves a camera rig found in the scene, so the tests that need one create it
 * first.
 */
#include "interface/flash.h"

#include <gtest/gtest.h>

#include "audio_fx/camera_shake.h"
#include "platform/render/sprite_renderer.h"
#include "tests/audio_fx/effect_world.h"

namespace {

struct FlashTest : ::testing::Test {
    EffectWorld world;
    Flash& flash = world.Make("Services").AddComponent<Flash>();

    // Needs a flash to have been started, since front() on an empty list is undefined.
    const SpriteRenderer& Image() const { return *flash.flashImage.front(); }
    bool Shown() const { return Image().node().activeSelf(); }
};

TEST_F(FlashTest, FadesInHoldsThenFadesOutAndHides) {
    Flash::Flashing();
    ASSERT_EQ(flash.flashImage.size(), 1u);
    EXPECT_TRUE(Image().screenSpace);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Image().color.a, 0.0f);

    world.Run(0.2);
    EXPECT_GT(Image().color.a, 0.3f);
    EXPECT_LT(Image().color.a, 1.0f);
    world.Run(0.15);
    EXPECT_EQ(Image().color.a, 1.0f);
    world.Run(0.4);
    EXPECT_EQ(Image().color.a, 1.0f);
    world.Run(0.1);
    EXPECT_LT(Image().color.a, 1.0f);
    EXPECT_TRUE(Shown());
    world.Run(0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(FlashTest, AFlashDuringAFlashStartsOverFromDark) {
    Flash::Flashing();
    // At 0.7 s the first flash is still at full strength, so a drop to 0 can only come from the
    // restart.
    world.Run(0.7);
    Flash::Flashing();
    EXPECT_EQ(Image().color.a, 0.0f);
    world.Run(0.4);
    EXPECT_EQ(Image().color.a, 1.0f);
    EXPECT_EQ(flash.flashImage.size(), 1u);
}

TEST_F(FlashTest, TheTransitionKicksTheRigLeftThenBackFromTheRight) {
    Node& rig = world.Make("Camera Rig");
    rig.AddComponent<CameraShake>();
    // Starts the rig tilted so that the final check proves the rotation is reset.
    rig.transform().SetLocalRotation(5.0f);
    Flash::Transition();

    world.Frames(11);
    const float left = rig.transform().localPosition().x;
    EXPECT_LT(left, -6.5f);
    EXPECT_GT(left, -7.5f);
    // Two frames take the rig from about -7 to the right side, so it jumps across instead of
    // sliding back through the middle.
    world.Frames(2);
    EXPECT_GT(rig.transform().localPosition().x, 0.0f);
    world.Frames(12);
    EXPECT_EQ(rig.transform().localPosition(), (Vec2{}));
    EXPECT_EQ(rig.transform().localRotation(), 0.0f);
}

TEST_F(FlashTest, ATransitionWithoutARigIsLoggedAndHarmless) {
    Flash::Transition();
    world.Run(0.5);
    EXPECT_TRUE(world.game.log().Contains("No camera rig"));
}

}  // namespace
