#include "platform/render/sdl_render_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/render/window.h"
#include "tests/platform/render/render_fixture.h"

namespace {

std::vector<RenderVertex> Square(float x, float y, float side, Color color) {
    return {{{x, y}, color, {0.0f, 0.0f}},
            {{x + side, y}, color, {1.0f, 0.0f}},
            {{x + side, y + side}, color, {1.0f, 1.0f}},
            {{x, y + side}, color, {0.0f, 1.0f}}};
}

const std::vector<int> SQUARE_INDICES = {0, 1, 2, 0, 2, 3};

TEST(SdlRenderDevice, ClearsOnlyTheClipAndReadsRgbaPixels) {
    RenderFixture frame({40, 30});
    SdlRenderDevice& device = *frame.device;
    EXPECT_EQ(device.OutputSize(), (PixelSize{40, 30}));
    device.Clear({1.0f, 0.0f, 0.0f, 1.0f});
    device.SetClip(PixelRect{10, 10, 5, 5});
    device.Clear({0.0f, 1.0f, 0.0f, 1.0f});
    device.SetClip(std::nullopt);
    frame.pixels = device.ReadPixels();

    ASSERT_EQ(frame.pixels.size(), 40u * 30u);
    EXPECT_EQ(frame.pixels[0], 0xFF0000FFu);
    EXPECT_EQ(frame.pixels[12 * 40 + 12], 0x00FF00FFu);
    EXPECT_EQ(frame.pixels[16 * 40 + 16], 0xFF0000FFu);
}

TEST(SdlRenderDevice, BlendsTexturedAndAdditiveTriangles) {
    RenderFixture frame({40, 40});
    SdlRenderDevice& device = *frame.device;
    const TextureId texture = device.CreateTexture({1, 1}, std::vector<uint32_t>{0x00FF0080});
    ASSERT_NE(texture, 0u);
    device.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    std::vector<RenderVertex> square = Square(0, 0, 20, {1.0f, 1.0f, 1.0f, 1.0f});
    device.DrawTriangles(texture, square, SQUARE_INDICES);
    square = Square(20, 20, 20, {0.4f, 0.4f, 0.4f, 1.0f});
    device.DrawTriangles(0, square, SQUARE_INDICES, BlendMode::Additive);
    device.DrawTriangles(0, square, SQUARE_INDICES, BlendMode::Additive);
    device.UpdateTexture(texture, {0, 0, 1, 1}, std::vector<uint32_t>{0x0000FFFF});
    square = Square(20, 0, 20, {1.0f, 1.0f, 1.0f, 1.0f});
    device.DrawTriangles(texture, square, SQUARE_INDICES);
    frame.pixels = device.ReadPixels();

    // Straight alpha: half of the texture's green over black.
    EXPECT_TRUE(Near(frame.At(10, 10), {0.0f, 0.5f, 0.0f, 1.0f}, 3));
    EXPECT_TRUE(Near(frame.At(30, 30), {0.8f, 0.8f, 0.8f, 1.0f}, 3));
    EXPECT_TRUE(Near(frame.At(30, 10), {0.0f, 0.0f, 1.0f, 1.0f}, 3));
}

TEST(SdlRenderDevice, RefusesTexturesWithTheWrongPixelCount) {
    RenderFixture frame({8, 8});
    EXPECT_EQ(frame.device->CreateTexture({2, 2}, std::vector<uint32_t>(3)), 0u);
    EXPECT_TRUE(frame.game.log().Contains("Cannot make a texture of 2x2 from 3 pixels"));
}

TEST(Window, ExplainsWhyItCannotOpen) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string kept = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        Window window(Window::Settings{});
        FAIL() << "a window opened without a video driver";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot open the game window"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("no-such-driver"), std::string::npos) << error.what();
    }
    if (previous != nullptr) {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
