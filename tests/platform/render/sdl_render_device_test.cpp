/*
 * Draws into a small frame, reads the pixels back and compares them with colours worked out by
 * hand. Clears and triangle draws go through the fixture's device, and ReadPixels returns the
 * frame row by row as 0xRRGGBBAA. The last two tests check failures instead, a refused texture and
 * a window that cannot open, each with its message. The window test changes an environment
 * variable of the whole process, so it puts the old state back at its end.
 */
#include "platform/render/sdl_render_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/render/window.h"
#include "tests/platform/render/render_fixture.h"

namespace {

// The corners go round the square in order from (x, y), and SQUARE_INDICES relies on that order to
// split it along the diagonal from corner 0 to corner 2.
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
    // The clip covers columns and rows 10 to 14, so the green clear reaches pixel (12, 12) but
    // leaves (0, 0) and (16, 16) red.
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
    // Drawing twice tells adding from replacing: 0.4 + 0.4 gives 0.8, where an opaque draw would
    // stay at 0.4.
    device.DrawTriangles(0, square, SQUARE_INDICES, BlendMode::Additive);
    // The texture changes after the first square was drawn with it, and that square must still
    // come out green: an update may affect only later draws.
    device.UpdateTexture(texture, {0, 0, 1, 1}, std::vector<uint32_t>{0x0000FFFF});
    square = Square(20, 0, 20, {1.0f, 1.0f, 1.0f, 1.0f});
    device.DrawTriangles(texture, square, SQUARE_INDICES);
    frame.pixels = device.ReadPixels();

    // Straight alpha: half of the texture's green over black.
    EXPECT_TRUE(Near(frame.At(10, 10), {0.0f, 0.5f, 0.0f, 1.0f}, 3));
    EXPECT_TRUE(Near(frame.At(30, 30), {0.8f, 0.8f, 0.8f, 1.0f}, 3));
    EXPECT_TRUE(Near(frame.At(30, 10), {0.0f, 0.0f, 1.0f, 1.0f}, 3));
}

// An opaque picture is drawn from a copy kept at its shown size and tint: it must look as the picture drawn
// directly does, follow a new tint, and keep the clip.
TEST(SdlRenderDevice, DrawsOpaquePicturesAsTheyAreDrawnDirectly) {
    // One grey all over: the two ways scale a picture's inside slightly differently, which is not the point.
    const std::vector<uint32_t> grey(4, 0xC0C0C0FF);
    // Each call gets its own fixture, so nothing kept from one blend mode can reach the other.
    const auto draw = [&](BlendMode blend, Color tint) {
        RenderFixture frame({40, 40});
        SdlRenderDevice& device = *frame.device;
        const TextureId texture = device.CreateTexture({2, 2}, grey);
        device.Clear({0.0f, 0.0f, 0.0f, 1.0f});
        device.SetClip(PixelRect{0, 0, 30, 40});
        const std::vector<RenderVertex> square = Square(0, 0, 40, tint);
        device.DrawTriangles(texture, square, SQUARE_INDICES, blend);
        // A copy tinted red here and not renewed afterwards would show in the third draw.
        device.DrawTriangles(texture, Square(0, 0, 40, {1.0f, 0.0f, 0.0f, 1.0f}), SQUARE_INDICES, blend);
        device.DrawTriangles(texture, square, SQUARE_INDICES, blend);
        device.SetClip(std::nullopt);
        return device.ReadPixels();
    };
    const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); };
    const auto near = [&](uint32_t a, uint32_t b) {
        // Shifts 24, 16 and 8 pick red, green and blue; alpha is not compared.
        for (int shift : {24, 16, 8}) {
            if (std::abs(channel(a, shift) - channel(b, shift)) > 4) {
                return false;
            }
        }
        return true;
    };
    const Color tint{0.2f, 0.6f, 1.0f, 1.0f};
    const std::vector<uint32_t> direct = draw(BlendMode::Alpha, tint);
    const std::vector<uint32_t> copied = draw(BlendMode::Opaque, tint);
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{28, 20}, std::pair{15, 35}, std::pair{35, 20}}) {
        EXPECT_TRUE(near(copied[y * 40 + x], direct[y * 40 + x])) << x << "," << y;
    }
    // 0xC0 is 192, and the tint scales it to 38, 115 and 192, which is 0x26, 0x73 and 0xC0.
    EXPECT_TRUE(near(copied[4 * 40 + 4], 0x2673C0FF)) << "the latest tint, not the red in between";
    EXPECT_EQ(copied[20 * 40 + 35], 0x000000FFu) << "outside the clip";
}

TEST(SdlRenderDevice, RefusesTexturesWithTheWrongPixelCount) {
    RenderFixture frame({8, 8});
    EXPECT_EQ(frame.device->CreateTexture({2, 2}, std::vector<uint32_t>(3)), 0u);
    EXPECT_TRUE(frame.game.log().Contains("Cannot make a texture of 2x2 from 3 pixels"));
}

TEST(Window, ExplainsWhyItCannotOpen) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        Window window(Window::Settings{});
        FAIL() << "a window opened without a video driver";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot open the game window"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("no-such-driver"), std::string::npos) << error.what();
    }
    // An unset variable differs from an empty one, so the null pointer decides between restoring
    // and removing.
    if (previous != nullptr) {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
