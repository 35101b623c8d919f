/*
 * Packs generated pictures into an atlas, uploads its pages to a recording device and checks the
 * result from both ends: the frames the atlas hands out and the pixels the device received. A
 * picture is added first and can then be read back by name, but its frame exists only between
 * Upload and Release. The remaining tests cover that order of calls, names added twice, pictures
 * that do not fit and a device that refuses textures. Each test gets a fresh log and device from
 * the fixture.
 */
#include "platform/render/sprite_atlas.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "recording_device.h"

namespace {

// Each pixel tells where it came from, so a misplaced copy shows.
Image Numbered(PixelSize size, uint32_t tag) {
    Image image(size);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // Tag, row and column take a byte each, so they stay apart only below 256: tag 2 at
            // column 3, row 1 gives 0x020103FF.
            image.At(x, y) =
                tag << 24 | static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x) << 8 | 0xFF;
        }
    }
    return image;
}

// Right and bottom edges are exclusive, so rectangles that merely touch do not overlap: with one
// ending at x = 5 and the next starting there, 5 < 5 is false.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The border lies on both sides, so the origin moves by one padding while each dimension grows by
// two.
PixelRect Padded(const PixelRect& area) {
    constexpr int P = SpriteAtlas::PADDING;
    return {area.x - P, area.y - P, area.width + 2 * P, area.height + 2 * P};
}

class SpriteAtlasTest : public testing::Test {
protected:
    // Capturing starts before the test body runs, so messages from its first call on can be
    // searched.
    SpriteAtlasTest() { log.Capture(); }

    Log log;
    RecordingDevice device;
};

TEST_F(SpriteAtlasTest, PacksEveryPictureOntoPagesWithoutOverlapOrBleeding) {
    SpriteAtlas atlas(128);
    std::vector<std::string> names;
    for (uint32_t i = 0; i < 40; ++i) {
        names.push_back("sprite_" + std::to_string(i));
        // Widths run from 1 to 50 and heights from 1 to 40 in a mixed order; i = 9 gives 14 by 38.
        // No size is zero, which the clamps further down need.
        const PixelSize size{1 + static_cast<int>(i * 7 % 50), 1 + static_cast<int>(i * 13 % 40)};
        ASSERT_TRUE(atlas.Add(names.back(), Numbered(size, i)));
    }
    ASSERT_TRUE(atlas.Upload(device));
    ASSERT_GT(atlas.pages().size(), 1u) << "the set is larger than one small page";
    ASSERT_EQ(device.textures.size(), atlas.pages().size());

    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const SpriteFrame* frame = atlas.Find(names[i]);
        const SpriteAtlas::Placement* placement = atlas.PlacementOf(names[i]);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(placement, nullptr);
        const Image& page = device.textures.at(frame->texture);
        const PixelRect area = placement->area;
        const PixelRect cell = Padded(area);
        EXPECT_EQ(frame->size, atlas.Pixels(names[i])->size);
        EXPECT_EQ((PixelSize{area.width, area.height}), frame->size);
        EXPECT_GE(cell.x, 0);
        EXPECT_GE(cell.y, 0);
        EXPECT_LE(cell.x + cell.width, page.size.width);
        EXPECT_LE(cell.y + cell.height, page.size.height);
        EXPECT_LE(page.size.width, 128);
        EXPECT_LE(page.size.height, 128);
        // Texture coordinates are fractions of the page's real size, which may be below 128.
        // Multiplied back they must give the picture's own area, without its border, or drawing
        // would show the repeated edge pixels.
        EXPECT_FLOAT_EQ(frame->uvMin.x * static_cast<float>(page.size.width), static_cast<float>(area.x));
        EXPECT_FLOAT_EQ(frame->uvMin.y * static_cast<float>(page.size.height), static_cast<float>(area.y));
        EXPECT_FLOAT_EQ(frame->uvMax.x * static_cast<float>(page.size.width),
                        static_cast<float>(area.x + area.width));
        EXPECT_FLOAT_EQ(frame->uvMax.y * static_cast<float>(page.size.height),
                        static_cast<float>(area.y + area.height));
        // Looking only at earlier pictures checks each pair once. Whole cells are compared, so
        // borders may not overlap either, and cells on different pages may share coordinates.
        for (size_t other = 0; other < i; ++other) {
            const SpriteAtlas::Placement* second = atlas.PlacementOf(names[other]);
            if (second->page == placement->page) {
                EXPECT_FALSE(Overlap(cell, Padded(second->area))) << "with " << names[other];
            }
        }
        // The picture itself, then its border of repeated edge pixels.
        const Image& source = *atlas.Pixels(names[i]);
        for (int y = cell.y; y < cell.y + cell.height; ++y) {
            for (int x = cell.x; x < cell.x + cell.width; ++x) {
                // Left of the area x - area.x is negative and clamps to column 0, and right of it
                // the last column is used. Border pixels are thus compared with the nearest edge
                // pixel, and inner ones with themselves.
                const int sourceX = std::clamp(x - area.x, 0, area.width - 1);
                const int sourceY = std::clamp(y - area.y, 0, area.height - 1);
                ASSERT_EQ(page.At(x, y), source.At(sourceX, sourceY)) << x << "," << y;
            }
        }
    }
}

TEST_F(SpriteAtlasTest, FindsNothingBeforeUploadOrForAnUnknownName) {
    SpriteAtlas atlas;
    atlas.Add("dot", Numbered({3, 3}, 1));
    EXPECT_EQ(atlas.Find("dot"), nullptr);
    // The source pixels are available as soon as the picture is added, unlike its frame.
    ASSERT_NE(atlas.Pixels("dot"), nullptr);
    atlas.Upload(device);
    EXPECT_NE(atlas.Find("dot"), nullptr);
    EXPECT_EQ(atlas.Find("nothing"), nullptr);
    EXPECT_EQ(atlas.Pixels("nothing"), nullptr);
}

TEST_F(SpriteAtlasTest, ANameAddedTwiceKeepsTheFirstPicture) {
    SpriteAtlas atlas;
    EXPECT_TRUE(atlas.Add("star", Numbered({4, 4}, 1)));
    EXPECT_FALSE(atlas.Add("star", Numbered({8, 8}, 2)));
    EXPECT_TRUE(log.Contains("'star' is added twice"));
    // The two pictures differ in size and tag, so a replacement would show here.
    EXPECT_EQ(*atlas.Pixels("star"), Numbered({4, 4}, 1));
    atlas.Upload(device);
    EXPECT_EQ(atlas.Find("star")->size, (PixelSize{4, 4}));
    EXPECT_EQ(atlas.size(), 1u);
}

TEST_F(SpriteAtlasTest, RejectsPicturesThatCannotBePlaced) {
    SpriteAtlas atlas(64);
    EXPECT_FALSE(atlas.Add("banner", Numbered({61, 8}, 1))) << "too wide once padded";
    EXPECT_TRUE(log.Contains("'banner' of 61x8 does not fit on an atlas page of 64x64"));
    EXPECT_FALSE(atlas.Add("empty", Image{}));
    EXPECT_TRUE(log.Contains("'empty' has no pixels"));
    // The two widths bracket the limit: 60 leaves four of the 64 pixels for the border on both
    // sides, 61 only three.
    EXPECT_TRUE(atlas.Add("widest", Numbered({60, 60}, 2)));
    // Refused pictures leave the atlas usable, so the upload still succeeds.
    EXPECT_TRUE(atlas.Upload(device));
    EXPECT_EQ(atlas.Find("banner"), nullptr);
    EXPECT_NE(atlas.Find("widest"), nullptr);
}

TEST_F(SpriteAtlasTest, APageTheDeviceCannotMakeLeavesPlainFrames) {
    SpriteAtlas atlas;
    atlas.Add("dot", Numbered({3, 3}, 1));
    device.refuseTextures = true;
    EXPECT_FALSE(atlas.Upload(device));
    EXPECT_TRUE(log.Contains("could not make sprite atlas page 0"));
    // The frame exists despite the failed upload, so callers get texture 0 rather than a null
    // pointer.
    ASSERT_NE(atlas.Find("dot"), nullptr);
    EXPECT_EQ(atlas.Find("dot")->texture, 0u);
}

TEST_F(SpriteAtlasTest, UploadingAgainReplacesThePages) {
    SpriteAtlas atlas;
    atlas.Add("dot", Numbered({3, 3}, 1));
    atlas.Upload(device);
    // The id is kept by value, because the second upload replaces the page it belongs to.
    const TextureId first = atlas.Find("dot")->texture;
    atlas.Add("bar", Numbered({9, 2}, 2));
    atlas.Upload(device);
    EXPECT_EQ(device.destroyed, std::vector<TextureId>{first});
    EXPECT_NE(atlas.Find("bar"), nullptr);
    atlas.Release(device);
    EXPECT_TRUE(device.textures.empty());
    EXPECT_EQ(atlas.Find("dot"), nullptr);
}

}  // namespace
