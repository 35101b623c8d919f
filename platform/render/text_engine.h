#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/affine2.h"
#include "platform/core/color.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"
#include "platform/render/text/rich_text.h"
#include "platform/render/text/text_layout.h"

class GlyphCache;

// A dark rim under text: two copies of the glyphs `width` away, below and to either side, drawn under them.
struct TextOutline {
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    float width = 0.0f;
};

// Everything the game needs to show text: the fonts found on the device, glyphs rasterised on demand
// into an atlas, layout, and the triangles for a draw list. Without fonts every text is empty and
// nothing is drawn. The device must outlive the engine; a null device still lays text out.
class TextEngine {
public:
    // Finds the fonts in KERFEL_FONT_DIR and the system font folders.
    explicit TextEngine(RenderDevice* device);
    TextEngine(RenderDevice* device, const std::vector<std::filesystem::path>& fontFolders);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // The language code of the text shown ("EN", "CN", "KO", "DE", "JP") picks the CJK glyph forms and
    // which family comes first.
    void SetLanguage(std::string_view code);
    bool hasFonts() const;

    // How many pixels one unit covers on screen in the world and on the canvas; labels are rasterised at
    // that resolution.
    void SetPixelsPerUnit(float world, float canvas);
    float PixelsPerUnit(bool screenSpace) const {
        return screenSpace ? canvasPixelsPerUnit_ : worldPixelsPerUnit_;
    }

    TextLayoutResult Layout(const RichText& text, const TextStyle& style, float pixelsPerUnit);
    TextLayoutResult Layout(std::string_view text, const TextStyle& style, float pixelsPerUnit);
    Vec2 Measure(const RichText& text, const TextStyle& style, float pixelsPerUnit);

    // Where glyphs may be drawn, for placements that neither turn nor mirror: glyphs are cut at its edges.
    struct Clip {
        Vec2 min;
        Vec2 max;
    };

    // Adds the laid out glyphs, mapped by `placement`, uploading glyphs rasterised since the last call.
    void AddToDrawList(DrawList& list, const TextLayoutResult& layout, const Affine2& placement, SortKey key,
                       const std::optional<TextOutline>& outline = std::nullopt,
                       const std::optional<Clip>& clip = std::nullopt);

    // The family of the face that draws `codepoint`; empty without fonts.
    std::string FaceName(char32_t codepoint, bool bold = false);

private:
    void AddQuads(DrawList& list, const TextLayoutResult& layout, const Affine2& placement, SortKey key,
                  Vec2 offset, const std::optional<Color>& color, const std::optional<Clip>& clip, int& page);

    RenderDevice* device_;
    std::unique_ptr<GlyphCache> cache_;
    float worldPixelsPerUnit_ = 100.0f;
    float canvasPixelsPerUnit_ = 3.0f;
};
