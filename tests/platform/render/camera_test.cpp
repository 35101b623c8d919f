/*
 * Checks the camera's arithmetic: the world height it shows for a screen shape, the part of the
 * output it draws into, and the conversions between world, canvas and pixels. Most of these are
 * static functions tried with plain numbers; the world mapping and the choice of the main camera
 * need a game with camera nodes in its scene.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/engine/game.h"

namespace {

TEST(Camera, PicksTheOrthographicSizeForTheScreenShape) {
    struct Case {
        float ratio;
        float size;
    };
    // A ratio close to a known shape takes that shape's size: 0.515 gets the 5.23 of 0.5, and 0.77
    // the 5 of 0.75. Ratios that match none, such as 0.6 or 1.7, get 5.2; so does 0.5875, which is
    // 0.025 away from 9:16.
    const Case cases[] = {
        {1080.0f / 1920.0f, 5.0f},
        {1080.0f / 2340.0f, 5.82f},
        {0.625f, 5.0f},
        {0.5f, 5.23f},
        {0.515f, 5.23f},
        {0.43f, 6.12f},
        {0.75f, 5.0f},
        {0.77f, 5.0f},
        {0.6f, 5.2f},
        {1.7f, 5.2f},
        {0.5625f + 0.025f, 5.2f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Camera::OrthographicSizeFor(c.ratio), c.size) << c.ratio;
    }
}

TEST(Camera, LetterboxesTheViewportToAPortraitShape) {
    struct Case {
        PixelSize output;
        PixelRect viewport;
    };
    // Too wide an output gets bars at the sides: 1080 · 9/16 = 607.5 rounds to 608, and (1920 −
    // 608) / 2 = 656. Too tall a one is cut to 2.5 times its width: 400 · 2.5 = 1000, centred at y
    // = 500. An empty output gives an empty viewport.
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},      {{1080, 2340}, {0, 0, 1080, 2340}},
        {{1920, 1080}, {656, 0, 608, 1080}}, {{1000, 1000}, {218, 0, 563, 1000}},
        {{400, 2000}, {0, 500, 400, 1000}},  {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Camera::ViewportFor(c.output), c.viewport) << c.output.width << "x" << c.output.height;
    }
}

TEST(Camera, MapsTheWorldToPixelsAndBack) {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Camera& camera = game.scene().CreateNode("Camera").AddComponent<Camera>();
    camera.node().transform().SetPosition({1.0f, -2.0f});
    const PixelRect viewport{100, 0, 540, 960};

    // The camera's own position lands in the middle of the viewport: 100 + 540/2 = 370 and 960/2 =
    // 480.
    EXPECT_EQ(camera.WorldToPixel({1.0f, -2.0f}, viewport), (Vec2{370.0f, 480.0f}));
    // 960 pixels for ten units: 96 a unit, y up in the world and down in pixels.
    EXPECT_EQ(camera.WorldToPixel({2.0f, 3.0f}, viewport), (Vec2{466.0f, 0.0f}));
    for (const Vec2 world : {Vec2{0.0f, 0.0f}, Vec2{-3.25f, 4.5f}, Vec2{7.0f, -9.0f}}) {
        const Vec2 back = camera.PixelToWorld(camera.WorldToPixel(world, viewport), viewport);
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
    }
}

TEST(Camera, MapsTheCanvasFromTheViewportsBottomLeft) {
    const PixelRect viewport{656, 0, 608, 1080};
    // The canvas is 360 units wide whatever the viewport; its height follows the shape, here about
    // 639.5.
    EXPECT_FLOAT_EQ(Camera::CanvasSize(viewport).y, 360.0f * 1080.0f / 608.0f);
    EXPECT_EQ(Camera::CanvasToPixel({0.0f, 0.0f}, viewport), (Vec2{656.0f, 1080.0f}));
    const Vec2 topRight = Camera::CanvasToPixel(Camera::CanvasSize(viewport), viewport);
    EXPECT_NEAR(topRight.x, 1264.0f, 1e-3f);
    EXPECT_NEAR(topRight.y, 0.0f, 1e-3f);
    const Vec2 back = Camera::PixelToCanvas({700.0f, 300.0f}, viewport);
    const Vec2 again = Camera::CanvasToPixel(back, viewport);
    EXPECT_NEAR(again.x, 700.0f, 1e-3f);
    EXPECT_NEAR(again.y, 300.0f, 1e-3f);
}

TEST(Camera, MainIsTheFirstEnabledCamera) {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = game.scene().CreateNode("First").AddComponent<Camera>();
    Camera& second = game.scene().CreateNode("Second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    // An inactive node takes its camera out of the choice without destroying it.
    first.node().SetActive(false);
    EXPECT_EQ(Camera::Main(), &second);
    game.scene().Destroy(second.node());
    game.Step(1.0 / 60.0);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
