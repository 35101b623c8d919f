/*
 * Holds a swipe halfway on a dark and on a pale background, renders it into memory and compares
 * pixels with the background colour, on the line and away from it. The pointer stays pressed until
 * the picture is read, because the line is gone once the swipe ends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/sdl_render_device.h"
#include "shell/game_renderer.h"
#include "tests/level/objects/swipe_fixture.h"

namespace {

// The swipe fixture seen through a camera and drawn by the real software renderer into memory.
struct DrawnSwipe : SwipeFixture {
    Camera& camera = game.scene().CreateNode("Main Camera").AddComponent<Camera>();
    std::unique_ptr<SdlRenderDevice> device = Offscreen();
    // Takes the device by reference, so it must be declared after it: members are initialised in
    // order of declaration.
    GameRenderer renderer{*device};

    static std::unique_ptr<SdlRenderDevice> Offscreen() {
        // Cleared before SDL starts, so that it finds no display server and the test runs without
        // a screen.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        return SdlRenderDevice::Offscreen({540, 960});
    }

    // How far the colour at a world point is from the background, the largest of the three channels, 0..255.
    int Contrast(const std::vector<uint32_t>& pixels, Vec2 world) const {
        const Vec2 pixel = camera.WorldToPixel(world, Camera::ViewportFor(device->OutputSize()));
        // Pixels are stored row by row: in a 540-wide picture, pixel (270, 100) is at 100 * 540 +
        // 270 = 54270. A point outside the picture may make at() throw.
        const uint32_t value = pixels.at(static_cast<size_t>(pixel.y) * device->OutputSize().width +
                                         static_cast<size_t>(pixel.x));
        const Color back = camera.backgroundColor;
        int most = 0;
        // Red, green and blue sit in the top three bytes; the lowest byte is not compared.
        for (const auto& [shift, channel] :
             {std::pair{24, back.r}, std::pair{16, back.g}, std::pair{8, back.b}}) {
            const int drawn = static_cast<int>((value >> shift) & 0xFF);
            most = std::max(most, std::abs(drawn - static_cast<int>(channel * 255.0f + 0.5f)));
        }
        return most;
    }

    // The strongest contrast across the line at x = 0, and the contrast well away from it.
    std::pair<int, int> AcrossTheLine(float y) {
        renderer.Render(game);
        device->Present();
        const std::vector<uint32_t> pixels = device->ReadPixels();
        int strongest = 0;
        // Samples 0.01 apart from 0.15 below to 0.15 above, so the brightest part is found even if
        // it is not exactly at y.
        for (float offset = -0.15f; offset <= 0.15f; offset += 0.01f) {
            strongest = std::max(strongest, Contrast(pixels, {0.0f, y + offset}));
        }
        return {strongest, Contrast(pixels, {0.0f, y + 0.8f})};
    }
};

TEST(SliceEffectPackBuilder, TheWhiteBladeStandsOutOnDarkAndOnPaleBackgrounds) {
    for (const Color background : {Color::FromBytes(49, 77, 121), Color::FromBytes(0xE8, 0xF2, 0xFC)}) {
        DrawnSwipe f;
        f.camera.backgroundColor = background;
        f.StartHintLevel();
        f.pointer.Press({-2.0f, 3.5f});
        // The press gets a frame of its own, so the swipe starts there and not at the point it
        // moves to.
        f.game.Step(LevelFixture::FRAME);
        f.pointer.MoveTo({2.0f, 3.5f});
        f.game.Step(LevelFixture::FRAME);
        const auto [onLine, away] = f.AcrossTheLine(3.5f);
        EXPECT_GT(onLine, 80) << "background " << background.r << " " << background.g << " " << background.b;
        EXPECT_LT(away, 8) << "the glow stays close to the line";
    }
}

}  // namespace
