/*
 * Paints the whole sprite set into one atlas and judges the result by its pixels. The fixture does
 * the painting once per suite and all tests share that atlas and its log, so whatever packing or
 * uploading does to the atlas in one test is still there for the tests that follow. The early
 * tests read the painted images directly, looking for blanks, repeats, stray colour and visible
 * seams. The last two go on to the packed page and to what a renderer draws from it.
 */
#include "content/game_sprites.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/log/log.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_atlas.h"

namespace {

// Painting the set takes a moment under the sanitizers, so the suite does it once.
class GameSpritesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Capturing has to start before the painting, so that lines logged while painting are
        // there for the first test to find.
        log_ = new Log();
        log_->Capture();
        atlas_ = new SpriteAtlas();
        PaintGameSprites(*atlas_);
    }
    static void TearDownTestSuite() {
        // The atlas goes first, the reverse of creation, so the log outlives it.
        delete atlas_;
        delete log_;
    }
    // Dereferences without a check, so the name must be in the atlas; the first test asserts that
    // before it calls this.
    static const Image& Pixels(std::string_view name) { return *atlas_->Pixels(name); }

    // Static because gtest makes a new fixture object for each test, while the painted set has to
    // last for the whole suite.
    static Log* log_;
    static SpriteAtlas* atlas_;
};

Log* GameSpritesTest::log_ = nullptr;
SpriteAtlas* GameSpritesTest::atlas_ = nullptr;

// Shifts the wanted byte down and masks off the rest: 0x11223344 gives 0x11 at shift 24 and 0x33
// at shift 8. The result is a signed int, so two channels can be subtracted without wrapping
// around.
int Channel(uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

TEST_F(GameSpritesTest, EveryNamedPictureIsPaintedOnceAndShowsSomething) {
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log_->Lines().empty()) << log_->Lines().front().text;
    // Equal counts, no duplicate names and a picture found for each name together mean that the
    // atlas holds exactly the named pictures.
    EXPECT_EQ(atlas_->size(), GameSpriteNames().size())
        << "a picture without a name constant, or a name twice";
    EXPECT_EQ(std::set(GameSpriteNames().begin(), GameSpriteNames().end()).size(), GameSpriteNames().size());
    for (std::string_view name : GameSpriteNames()) {
        SCOPED_TRACE(std::string(name));
        ASSERT_NE(atlas_->Pixels(name), nullptr);
        const std::vector<uint32_t>& pixels = Pixels(name).pixels;
        // One fully opaque pixel is enough; a blank or merely translucent picture fails.
        EXPECT_TRUE(
            std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return Image::Alpha(p) == 255; }));
    }
}

TEST_F(GameSpritesTest, GoalIconsAreTwelveDifferentPictures) {
    for (size_t i = 0; i < Sprites::GOAL_ICONS.size(); ++i) {
        // Stopping below i compares each pair once and never an icon with itself.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(Pixels(Sprites::GOAL_ICONS[i]), Pixels(Sprites::GOAL_ICONS[j])) << i << " and " << j;
        }
    }
}

TEST_F(GameSpritesTest, PicturesColouredAtRunTimeAreGrey) {
    for (std::string_view name : Sprites::GREYS) {
        SCOPED_TRACE(std::string(name));
        // Fully transparent pixels are skipped, since their colour is never seen.
        for (uint32_t pixel : Pixels(name).pixels) {
            // Ink-tinted greys are allowed a nudge of blue; colour would tint wrongly.
            if (Image::Alpha(pixel) > 0) {
                // The channel at shift 24 is the reference for the other two: 200 against 224
                // passes, 200 against 225 fails. ASSERT ends the test at the first bad pixel
                // instead of reporting thousands.
                ASSERT_LE(std::abs(Channel(pixel, 24) - Channel(pixel, 8)), 24);
                ASSERT_LE(std::abs(Channel(pixel, 24) - Channel(pixel, 16)), 24);
            }
        }
    }
}

// The wrap from the last column (or row) back to the first is no sharper than any step inside.
TEST_F(GameSpritesTest, TilingPicturesWrapWithoutASeam) {
    // With acrossRows each column is walked from top to bottom, otherwise each row from left to
    // right. Every line is held to its own steepest step, so a line of one even value must wrap
    // exactly.
    const auto seamless = [](const Image& image, bool acrossRows) {
        const int length = acrossRows ? image.size.height : image.size.width;
        const int lines = acrossRows ? image.size.width : image.size.height;
        for (int line = 0; line < lines; ++line) {
            // Adds opacity and one colour channel into a single number, so a jump in either one
            // counts as a step.
            const auto at = [&](int i) {
                return Image::Alpha(acrossRows ? image.At(line, i) : image.At(i, line)) +
                       Channel(acrossRows ? image.At(line, i) : image.At(i, line), 24);
            };
            int steepest = 0;
            for (int i = 0; i + 1 < length; ++i) {
                steepest = std::max(steepest, std::abs(at(i + 1) - at(i)));
            }
            // For the values 10, 20, 30, 20 the steepest step is 10 and the wrap from 20 back to
            // 10 is also 10, which passes; a last value of 25 would fail.
            if (std::abs(at(0) - at(length - 1)) > steepest) {
                return false;
            }
        }
        return true;
    };
    // The line pictures are checked from left to right only, the stripes in both directions.
    EXPECT_TRUE(seamless(Pixels(Sprites::LINE), false));
    EXPECT_TRUE(seamless(Pixels(Sprites::LINE_GLOW), false));
    EXPECT_TRUE(seamless(Pixels(Sprites::HAZARD_STRIPES), false));
    EXPECT_TRUE(seamless(Pixels(Sprites::HAZARD_STRIPES), true));
}

TEST_F(GameSpritesTest, TheWholeSetFitsOnOnePage) {
    atlas_->Pack();
    EXPECT_EQ(atlas_->pages().size(), 1u);
}

// Through the real software renderer: each frame's area of the uploaded page shows its own picture.
TEST_F(GameSpritesTest, UploadedFramesDrawTheirPictures) {
    // Without these variables SDL finds no desktop to open a window on. They are removed for the
    // whole process, not just for this test.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The comparison below indexes rows of 128 pixels, so a frame checked here must be no larger
    // than 128 either way.
    const std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen({128, 128});
    ASSERT_TRUE(atlas_->Upload(*device));
    for (std::string_view name :
         {Sprites::STAR, Sprites::GOAL_ICONS[3], Sprites::DIGITS[7], Sprites::HAZARD_STRIPES}) {
        SCOPED_TRACE(std::string(name));
        const SpriteFrame& frame = *atlas_->Find(name);
        const auto width = static_cast<float>(frame.size.width);
        const auto height = static_cast<float>(frame.size.height);
        const Color white{1, 1, 1, 1};
        // The quad has the frame's own size and starts at the origin, so one picture pixel lands
        // on one screen pixel. White vertices leave the texture's colours as they are.
        const RenderVertex corners[] = {{{0, 0}, white, frame.uvMin},
                                        {{width, 0}, white, {frame.uvMax.x, frame.uvMin.y}},
                                        {{width, height}, white, frame.uvMax},
                                        {{0, height}, white, {frame.uvMin.x, frame.uvMax.y}}};
        const int triangles[] = {0, 1, 2, 0, 2, 3};
        // On opaque black, blending leaves just colour times opacity, which is what the expected
        // value computes.
        device->Clear({0, 0, 0, 1});
        device->DrawTriangles(frame.texture, corners, triangles);
        device->Present();
        const std::vector<uint32_t> drawn = device->ReadPixels();
        const Image& picture = Pixels(name);
        int worst = 0;
        for (int y = 0; y < frame.size.height; ++y) {
            for (int x = 0; x < frame.size.width; ++x) {
                const uint32_t source = picture.At(x, y);
                const uint32_t shown = drawn[static_cast<size_t>(y) * 128 + static_cast<size_t>(x)];
                for (int shift : {24, 16, 8}) {
                    // A channel of 200 at alpha 128 should show as 200 * 128 / 255 = 100.
                    const int expected = Channel(source, shift) * Image::Alpha(source) / 255;
                    worst = std::max(worst, std::abs(Channel(shown, shift) - expected));
                }
            }
        }
        // A difference of up to 8 out of 255 is accepted, which leaves room for rounding in
        // sampling and blending.
        EXPECT_LE(worst, 8);
    }
    // The atlas outlives this test but the device does not, so its textures are given back while
    // the device still exists.
    atlas_->Release(*device);
}

}  // namespace
