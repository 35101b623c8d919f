/*
 * Renders the first level offscreen and compares single pixels with the theme's colours. The same
 * moment is drawn twice, with and without the plank's renderer, so the plank's pixel can be tied
 * to that one shape. World points are turned into pixels through the main camera and the viewport
 * for the same screen size the device was made with.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "base/theme_table.h"
#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/shape_renderer.h"
#include "platform/scene/scene.h"
#include "shell/game_renderer.h"
#include "shell/game_scene.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr PixelSize SCREEN{540, 960};

Color PixelAt(const std::vector<uint32_t>& pixels, Vec2 at) {
    // Pixels lie row by row, so x 5, y 10 is index 10 * 540 + 5 = 5405. Fractions are cut off, and
    // at() throws for a point beyond the buffer.
    const uint32_t p = pixels.at(static_cast<size_t>(at.y) * SCREEN.width + static_cast<size_t>(at.x));
    return Color::FromBytes(p >> 24, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// Compares red, green and blue channel by channel and ignores alpha.
bool Near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The first level as a new player sees it: its plank is drawn in the box mode's colour, and away from the
// level's objects the frame shows the background.
TEST(GameRenderer, AScriptedFrameShowsTheBlockInItsThemeColourOverTheBackground) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    GameScene::Build(game);
    for (int frame = 0; frame < 90; ++frame) {
        game.Step(FRAME);
    }
    // Holds the parent of the level's objects, not the plank itself, which is picked out by name
    // further down.
    Node* plank = game.scene().Find("Game View/Levels");
    ASSERT_NE(plank, nullptr);
    auto device = SdlRenderDevice::Offscreen(SCREEN);
    ASSERT_NE(device, nullptr);
    GameRenderer renderer(*device);

    renderer.Render(game);
    const std::vector<uint32_t> frame = device->ReadPixels();
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const PixelRect viewport = Camera::ViewportFor(SCREEN);
    // Level 1's plank spans x −1..1 at y 1; its right half is free of the box sitting on it.
    const Vec2 onPlank = camera->WorldToPixel({0.7f, 1.0f}, viewport);
    const Vec2 awayFromAll = camera->WorldToPixel({0.0f, 3.6f}, viewport);
    EXPECT_TRUE(Near(PixelAt(frame, onPlank), ThemeTable::Current().BlockColor(1), 0.12f));

    for (ShapeRenderer* shape : plank->GetComponentsInChildren<ShapeRenderer>()) {
        if (shape->node().name == "Plank 1") {
            // Just the drawing is switched off, and the game is not stepped before the next
            // render. Everything else therefore stays put, which is why the background pixel can
            // be compared exactly at the end.
            shape->SetEnabled(false);
        }
    }
    renderer.Render(game);
    const std::vector<uint32_t> without = device->ReadPixels();
    EXPECT_FALSE(Near(PixelAt(without, onPlank), ThemeTable::Current().BlockColor(1), 0.12f))
        << "with the plank's renderer off its place shows what is behind it";
    EXPECT_TRUE(Near(PixelAt(without, onPlank), PixelAt(without, awayFromAll), 0.06f))
        << "and that is the background";
    EXPECT_EQ(PixelAt(frame, awayFromAll), PixelAt(without, awayFromAll));
}

}  // namespace
