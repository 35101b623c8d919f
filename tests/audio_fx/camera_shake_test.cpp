/*
 * Checks that a shake moves the camera node around its resting place, ends in time and lets it
 * return. The fixture puts the camera at (0, 1) under a rig that carries the shake, and runs one
 * frame before each test.
 */
#include "audio_fx/camera_shake.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "tests/audio_fx/effect_world.h"

namespace {

struct CameraShakeTest : ::testing::Test {
    EffectWorld world;
    Node& rig = world.Make("Camera Rig");
    Node& camera = world.Make("Main Camera", &rig);
    CameraShake* shake = nullptr;

    void SetUp() override {
        camera.transform().SetLocalPosition({0.0f, 1.0f});
        camera.AddComponent<Camera>();
        shake = &rig.AddComponent<CameraShake>();
        // This frame gives the shake its chance to find the camera before the tests read
        // cameraNode and defaultPos.
        world.Frames(1);
    }
};

TEST_F(CameraShakeTest, FindsTheMainCameraAndItsRestingPlace) {
    EXPECT_EQ(shake->cameraNode.Get(), &camera);
    EXPECT_EQ(shake->defaultPos, (Vec2{0.0f, 1.0f}));
    EXPECT_EQ(CameraShake::Instance, shake);
}

TEST_F(CameraShakeTest, AShortShakeLastsAboutThreeFramesThenEasesHome) {
    shake->Shake(0.1f, 0.05f);
    EXPECT_TRUE(shake->isShaking());
    int shakingFrames = 0;
    float farthest = 0.0f;
    // The limit of 10 keeps a shake that never ends from hanging the test.
    for (int frame = 0; frame < 10 && shake->isShaking(); ++frame) {
        world.Frames(1);
        ++shakingFrames;
        farthest = std::max(farthest, Distance(camera.transform().localPosition(), shake->defaultPos));
    }
    EXPECT_GE(shakingFrames, 3);
    EXPECT_LE(shakingFrames, 4);
    EXPECT_GT(farthest, 0.0f);
    EXPECT_LE(farthest, 0.1f * 4);

    const float offAfterShake = Distance(camera.transform().localPosition(), shake->defaultPos);
    world.Frames(1);
    // One frame must at least halve the remaining offset; 1e-6 allows for rounding when it is
    // already near zero.
    EXPECT_LE(Distance(camera.transform().localPosition(), shake->defaultPos), offAfterShake * 0.5f + 1e-6f);
    world.Run(1.0);
    EXPECT_NEAR(camera.transform().localPosition().x, 0.0f, 1e-5f);
    EXPECT_NEAR(camera.transform().localPosition().y, 1.0f, 1e-5f);
}

TEST_F(CameraShakeTest, LosingTheCameraIsHarmless) {
    world.scene().Destroy(camera);
    shake->Shake(0.1f, 0.5f);
    world.Frames(3);
    EXPECT_EQ(rig.transform().localPosition(), (Vec2{}));
}

}  // namespace
