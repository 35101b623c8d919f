#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_frame.h"

// Sprites by name, for the frames a test draws.
class MapSpriteSource final : public SpriteSource {
public:
    std::map<std::string, SpriteFrame, std::less<>> frames;
    const SpriteFrame* Find(std::string_view name) const override {
        const auto found = frames.find(name);
        return found == frames.end() ? nullptr : &found->second;
    }
};

// A headless game with a camera at the world's origin, drawn by the real SDL software renderer into
// memory (no display: the display variables are cleared first).
struct RenderFixture {
    static constexpr Color BACKGROUND{0.0f, 0.0f, 1.0f, 1.0f};

    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Camera* camera = nullptr;
    std::unique_ptr<SdlRenderDevice> device;
    MapSpriteSource sprites;
    SceneRenderer renderer;
    std::vector<uint32_t> pixels;

    explicit RenderFixture(PixelSize size = {540, 960}) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        device = SdlRenderDevice::Offscreen(size);
        camera = &game.scene().CreateNode("Main Camera").AddComponent<Camera>();
        camera->backgroundColor = BACKGROUND;
    }

    void Render() {
        renderer.Render(game.scene(), *device, sprites, 0.0);
        device->Present();
        pixels = device->ReadPixels();
    }

    // The pixel as its four bytes, red first.
    std::array<int, 4> At(int x, int y) const {
        const uint32_t pixel = pixels.at(static_cast<size_t>(y) * device->OutputSize().width + x);
        return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xFF),
                static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF)};
    }
    std::array<int, 4> AtWorld(Vec2 world) const {
        const Vec2 pixel = camera->WorldToPixel(world, Camera::ViewportFor(device->OutputSize()));
        return At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

// Every byte within `tolerance` of the colour's.
inline ::testing::AssertionResult Near(const std::array<int, 4>& pixel, Color color, int tolerance = 4) {
    const std::array<float, 4> expected = {color.r, color.g, color.b, color.a};
    for (size_t i = 0; i < 4; ++i) {
        if (std::abs(pixel[i] - static_cast<int>(expected[i] * 255.0f + 0.5f)) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel is " << pixel[0] << " " << pixel[1] << " " << pixel[2] << " " << pixel[3];
        }
    }
    return ::testing::AssertionSuccess();
}
