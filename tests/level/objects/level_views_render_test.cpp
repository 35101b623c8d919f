#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "base/theme_table.h"
#include "level/level_generator.h"
#include "level/level_map.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/star_box.h"
#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "platform/render/sdl_render_device.h"
#include "platform/scene/node.h"
#include "shell/game_renderer.h"
#include "shell/game_scene.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr PixelSize SCREEN{540, 960};

using Pixel = std::array<int, 3>;

Pixel Bytes(Color color) {
    return {static_cast<int>(color.r * 255.0f + 0.5f), static_cast<int>(color.g * 255.0f + 0.5f),
            static_cast<int>(color.b * 255.0f + 0.5f)};
}

::testing::AssertionResult Near(const Pixel& shown, const Pixel& expected, int tolerance) {
    for (size_t i = 0; i < shown.size(); ++i) {
        if (std::abs(shown[i] - expected[i]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "shown " << shown[0] << " " << shown[1] << " " << shown[2] << ", expected "
                   << expected[0] << " " << expected[1] << " " << expected[2];
        }
    }
    return ::testing::AssertionSuccess();
}

// The whole game as it starts for a new player, in its first level, drawn by the game's renderer onto
// the real SDL software renderer in memory.
struct DrawnGame {
    Game game{Game::Settings{.profilePath = "", .seed = 3, .captureLog = true}};
    GameScene scene = GameScene::Build(game);
    std::unique_ptr<SdlRenderDevice> device;
    std::unique_ptr<GameRenderer> renderer;
    std::vector<uint32_t> pixels;

    DrawnGame() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        device = SdlRenderDevice::Offscreen(SCREEN);
        renderer = std::make_unique<GameRenderer>(*device);
        for (int frame = 0; frame < 90; ++frame) {
            game.Step(FRAME);
        }
        renderer->Render(game);
        device->Present();
        pixels = device->ReadPixels();
    }

    Pixel At(Vec2 world) const {
        const Vec2 at = Camera::Main()->WorldToPixel(world, Camera::ViewportFor(SCREEN));
        const uint32_t pixel = pixels.at(static_cast<size_t>(at.y) * static_cast<size_t>(SCREEN.width) +
                                         static_cast<size_t>(at.x));
        return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xFF),
                static_cast<int>((pixel >> 8) & 0xFF)};
    }

    template <class T>
    T& Find() const {
        T* found = scene.generator->selectedLevelMap->node().GetComponentInChildren<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
};

TEST(LevelViews, TheFirstLevelShowsItsBoxItsGoalZoneAndTheModesBackground) {
    DrawnGame drawn;
    const StarBox& box = drawn.Find<StarBox>();
    const DeliverZone& zone = drawn.Find<DeliverZone>();

    // Below the box's light face the box shows its own colour; the icon sits in its middle.
    EXPECT_TRUE(Near(drawn.At(box.transform().position() - Vec2{0.0f, 0.32f}), Bytes(box.boxColor), 10));

    // Beside the icon the zone's fill tints whatever lies behind it towards the zone's colour.
    const Vec2 zoneCentre = zone.transform().position();
    const Pixel behind = drawn.At(zoneCentre + Vec2{1.3f, 0.0f});
    const Pixel filled = drawn.At(zoneCentre + Vec2{0.55f, 0.0f});
    const Pixel line = Bytes(zone.lineColor);
    const float fill = 0.19f;
    Pixel expected{};
    for (size_t i = 0; i < expected.size(); ++i) {
        expected[i] = static_cast<int>(static_cast<float>(behind[i]) * (1.0f - fill) +
                                       static_cast<float>(line[i]) * fill);
    }
    EXPECT_TRUE(Near(filled, expected, 8));

    // Away from everything: the mode's background colour, barely shaded by the picture.
    const Pixel background = Bytes(ThemeTable::Current().BackGroundColor(GameMode::MoveTheBox));
    EXPECT_TRUE(Near(drawn.At({-2.4f, 2.6f}), background, 12));
}

}  // namespace
