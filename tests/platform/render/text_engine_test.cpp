/*
 * Lays out text with real fonts and checks which face serves a character, where the glyphs sit and
 * what reaches the device. Layout turns a string into glyph quads that refer to areas of a shared
 * page, and AddToDrawList turns those quads into coloured vertices in batches. Most tests need the
 * DejaVu and Noto CJK fonts installed on the machine. The last two narrow the search to a
 * temporary folder, to see what happens when some or all fonts are missing.
 */
#include "platform/render/text_engine.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/log/log.h"
#include "platform/render/text/font_library.h"
#include "tests/platform/render/recording_device.h"
#include "tests/support/temp_dir.h"

namespace {

// One pixel is 0.025 units at this density, the tolerance used for positions below.
constexpr float PIXELS_PER_UNIT = 40.0f;
const std::filesystem::path NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

TextStyle LineOf(float size) {
    TextStyle style;
    style.size = size;
    return style;
}

// Fonts only from `folder`, as on a device without the usual font folders.
class OnlyFontFolder {
public:
    explicit OnlyFontFolder(const std::filesystem::path& folder) {
        setenv("KERFEL_FONT_DIR", folder.c_str(), 1);
    }
    ~OnlyFontFolder() { unsetenv("KERFEL_FONT_DIR"); }
    // A copy would remove the variable in its destructor while the first object still relies on
    // it.
    OnlyFontFolder(const OnlyFontFolder&) = delete;
    OnlyFontFolder& operator=(const OnlyFontFolder&) = delete;

    std::vector<std::filesystem::path> Folders() const { return FontLibrary::SearchFolders({}); }
};

TEST(TextEngine, LatinComesFromDejaVuAndCjkFromTheLanguagesNotoFace) {
    TextEngine engine(nullptr);
    EXPECT_EQ(engine.FaceName(U'A'), "DejaVu Sans");
    EXPECT_EQ(engine.FaceName(U'A', true), "DejaVu Sans");
    EXPECT_EQ(engine.FaceName(U'日'), "Noto Sans CJK JP");

    // Japanese and Chinese share this character, so the language alone decides the face.
    engine.SetLanguage("CN");
    EXPECT_EQ(engine.FaceName(U'日'), "Noto Sans CJK SC");
    EXPECT_EQ(engine.FaceName(U'日', true), "Noto Sans CJK SC");
    engine.SetLanguage("KO");
    EXPECT_EQ(engine.FaceName(U'한'), "Noto Sans CJK KR");
    engine.SetLanguage("DE");
    EXPECT_EQ(engine.FaceName(U'ü'), "DejaVu Sans");
}

TEST(TextEngine, RasterisedGlyphsReachTheDeviceAsOpaquePixels) {
    RecordingDevice device;
    TextEngine engine(&device);
    DrawList list;
    const TextLayoutResult first = engine.Layout("A日", LineOf(1.0f), PIXELS_PER_UNIT);
    engine.AddToDrawList(list, first, {}, {});
    ASSERT_EQ(first.quads.size(), 2u);
    // The two glyphs come from different fonts yet share one texture, which lets them go out in a
    // single batch.
    ASSERT_EQ(device.textures.size(), 1u);
    ASSERT_EQ(list.batches().size(), 1u);
    const TextureId page = list.batches()[0].texture;
    EXPECT_EQ(device.MaxAlpha(page, first.quads[0].image.area), 255);
    EXPECT_EQ(device.MaxAlpha(page, first.quads[1].image.area), 255);
    EXPECT_EQ(list.vertices().size(), 8u);

    // A glyph first needed later is copied into the existing texture.
    const TextLayoutResult second = engine.Layout("AB", LineOf(1.0f), PIXELS_PER_UNIT);
    engine.AddToDrawList(list, second, {}, {});
    EXPECT_EQ(device.textures.size(), 1u);
    // "A" is already on the page, so the only update is the area of "B".
    ASSERT_EQ(device.updates.size(), 1u);
    EXPECT_EQ(device.updates[0], second.quads[1].image.area);
    EXPECT_EQ(device.MaxAlpha(page, second.quads[1].image.area), 255);
    EXPECT_EQ(second.quads[0].image, first.quads[0].image);
}

TEST(TextEngine, GlyphsSitOnTheBaselineInsideTheLine) {
    TextEngine engine(nullptr);
    const TextLayoutResult layout = engine.Layout("Hg日", LineOf(1.0f), PIXELS_PER_UNIT);
    ASSERT_EQ(layout.quads.size(), 3u);
    const GlyphQuad& h = layout.quads[0];
    const GlyphQuad& g = layout.quads[1];
    const float pixel = 1.0f / PIXELS_PER_UNIT;
    // Heights grow upwards and a quad's position is its lower left corner. The tail of the "g"
    // must reach more than three pixels, 0.075 units, below the foot of the "H".
    EXPECT_LT(g.position.y, h.position.y - 3.0f * pixel);
    for (const GlyphQuad& quad : layout.quads) {
        // The line runs from 0 at its top down to -1, and each glyph must stay within it, give or
        // take a pixel.
        EXPECT_LE(quad.position.y + quad.size.y, pixel);
        EXPECT_GE(quad.position.y, -1.0f - pixel);
        EXPECT_GT(quad.size.y, 0.4f);
    }
    EXPECT_GT(g.position.x, h.position.x + h.size.x);
    EXPECT_FLOAT_EQ(layout.size.y, 1.0f);
}

TEST(TextEngine, OutlineCopiesDrawUnderTheGlyphsInTheOutlineColour) {
    RecordingDevice device;
    TextEngine engine(&device);
    DrawList list;
    const Affine2 placement = Affine2::FromTRS({5.0f, 2.0f}, 0.0f, {1.0f, 1.0f});
    engine.AddToDrawList(list, engine.Layout("7", LineOf(1.0f), PIXELS_PER_UNIT), placement, {3, 4},
                         TextOutline{{0.0f, 0.0f, 0.0f, 1.0f}, 0.05f});
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].key.sortingLayer, 3);
    ASSERT_EQ(list.vertices().size(), 3u * 4u) << "the glyph over two rim copies";
    EXPECT_EQ(list.vertices().front().color, (Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(list.vertices().back().color, Color());
    EXPECT_GT(list.vertices().back().position.x, 5.0f);
    // Vertices 0 to 7 are the two rim copies and 8 to 11 the glyph, so 0 and 8 are the same
    // corner. A rim of 0.05 along a diagonal moves x by 0.05 * cos 45, about 0.035.
    EXPECT_NEAR(list.vertices().front().position.x - list.vertices()[8].position.x, 0.05f * 0.70710678f, 1e-4f)
        << "the first copy lies on a diagonal";
}

TEST(TextEngine, WithoutAnyFontItLogsWhereItLookedAndShowsNothing) {
    TempDir empty;
    const OnlyFontFolder fonts(empty.path());
    Log log;
    // Capturing must start before the engine is made, because its constructor already reports
    // missing fonts.
    log.Capture();
    RecordingDevice device;
    TextEngine engine(&device, fonts.Folders());

    EXPECT_TRUE(log.Contains("Font not found: DejaVuSans.ttf (looked in " + empty.path().string() + ")"));
    EXPECT_TRUE(log.Contains("Font not found: NotoSansCJK-Regular.ttc"));
    // From here on each call must cope with having no face at all: results are empty and nothing
    // fails.
    EXPECT_FALSE(engine.hasFonts());
    engine.SetLanguage("JP");
    const TextLayoutResult layout = engine.Layout("<b>LEVEL</b> 3-n-レベル", LineOf(1.0f), PIXELS_PER_UNIT);
    EXPECT_TRUE(layout.quads.empty());
    EXPECT_EQ(engine.Measure(RichText::Parse("LEVEL"), LineOf(1.0f), PIXELS_PER_UNIT), Vec2());
    DrawList list;
    engine.AddToDrawList(list, layout, {}, {});
    EXPECT_TRUE(list.batches().empty());
    EXPECT_EQ(engine.FaceName(U'A'), "");
}

TEST(TextEngine, TheCjkFontAloneAlsoDrawsLatinText) {
    TempDir folder;
    std::filesystem::create_directory(folder.path() / "noto");
    // The link sits in a subfolder and keeps the font's file name, so the search must look below
    // the given folder and match by name.
    std::filesystem::create_symlink(NOTO_CJK, folder.path() / "noto" / NOTO_CJK.filename());
    const OnlyFontFolder fonts(folder.path());
    Log log;
    log.Capture();
    TextEngine engine(nullptr, fonts.Folders());

    EXPECT_TRUE(log.Contains("Font not found: DejaVuSans.ttf"));
    // No complaint about this file shows that it was found through the link.
    EXPECT_FALSE(log.Contains("NotoSansCJK-Regular.ttc"));
    EXPECT_EQ(engine.FaceName(U'A'), "Noto Sans CJK JP");
    EXPECT_EQ(engine.FaceName(U'A', true), "Noto Sans CJK JP");
    EXPECT_EQ(engine.Layout("LEVEL", LineOf(1.0f), PIXELS_PER_UNIT).quads.size(), 5u);
}

}  // namespace
