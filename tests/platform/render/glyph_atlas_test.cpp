/*
 * Packs small opaque glyphs into 64-pixel pages and watches, through a recording device, which
 * areas get uploaded and when.
 */
#include "platform/render/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/render/recording_device.h"

namespace {

constexpr PixelSize GLYPH{30, 30};
const std::vector<uint32_t> OPAQUE(30 * 30, 0xFFFFFFFFu);

TEST(GlyphAtlas, AFullPageIsFollowedByANewOneAndOnlyNewGlyphsAreUploaded) {
    GlyphAtlas atlas(64);
    std::vector<GlyphImage> images;
    for (int i = 0; i < 5; ++i) {
        images.push_back(atlas.Add(GLYPH, OPAQUE));
    }
    // Four padded 30-pixel glyphs fill a 64-pixel page.
    EXPECT_EQ(images[3].page, 0);
    EXPECT_EQ(images[4].page, 1);
    EXPECT_EQ(atlas.PageCount(), 2);
    for (size_t i = 1; i < 4; ++i) {
        const PixelRect& a = images[i - 1].area;
        const PixelRect& b = images[i].area;
        // The strict comparison demands at least one free pixel between a glyph and the next one,
        // to the side or below.
        EXPECT_TRUE(a.x + a.width < b.x || a.y + a.height < b.y)
            << "glyphs " << i - 1 << " and " << i << " touch";
    }

    RecordingDevice device;
    atlas.Upload(device);
    EXPECT_EQ(device.textures.size(), 2u);
    EXPECT_EQ(device.MaxAlpha(atlas.Texture(1), images[4].area), 255);
    atlas.Upload(device);
    // Nothing was added since the last upload, so there is nothing to send.
    EXPECT_TRUE(device.updates.empty());

    const GlyphImage late = atlas.Add(GLYPH, OPAQUE);
    atlas.Upload(device);
    ASSERT_EQ(device.updates.size(), 1u);
    // A later glyph on an existing page sends its own area and not the whole page.
    EXPECT_EQ(device.updates[0], late.area);
    EXPECT_EQ(device.MaxAlpha(atlas.Texture(late.page), late.area), 255);
}

TEST(GlyphAtlas, PicturesThatAreEmptyOrLargerThanAPageGetNoPlace) {
    GlyphAtlas atlas(64);
    EXPECT_EQ(atlas.Add({0, 0}, {}).page, -1);
    // As wide as the page itself, it has no room left for the padding.
    EXPECT_EQ(atlas.Add({64, 1}, std::vector<uint32_t>(64, 0xFFFFFFFFu)).page, -1);
    // Ten pixels cannot fill a 30 × 30 picture, so it is refused, and no page is opened for it.
    EXPECT_EQ(atlas.Add(GLYPH, std::vector<uint32_t>(10)).page, -1);
    EXPECT_EQ(atlas.PageCount(), 0);
}

}  // namespace
