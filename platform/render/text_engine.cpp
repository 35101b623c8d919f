/*
 * Lays text out at a given pixel density and turns the glyph quads into textured quads for a draw
 * list. Both stages share one glyph cache: layout takes glyph pictures from it, and drawing
 * uploads its atlas and looks up their pages there, so a layout must be drawn by the engine that
 * made it. The stored pixel densities are not applied here; callers read them and pass one to each
 * layout.
 */
#include "platform/render/text_engine.h"

#include <algorithm>

#include "platform/render/text/font_library.h"
#include "platform/render/text/glyph_cache.h"
#include "platform/render/text/scaled_metrics.h"

namespace {

// Half the square root of 2, which makes each direction one unit long: an outline width of 2 moves
// the copies by about 1.41 along each axis.
constexpr float DIAGONAL = 0.70710678f;
// Two copies, below and a little to each side, set the glyph off like a rim under it; on the software
// renderer every copy costs as much as the glyph itself.
constexpr Vec2 OUTLINE_DIRECTIONS[] = {{DIAGONAL, -DIAGONAL}, {-DIAGONAL, -DIAGONAL}};

// Cuts a glyph (top left and bottom right corners, y up) to the clip, moving its picture's corners with it;
// false when nothing of it is left.
bool CutToClip(const TextEngine::Clip& clip, Vec2& topLeft, Vec2& bottomRight, UvRect& uv) {
    // With y up, the bottom right corner holds the lowest y and the top left the highest.
    const Vec2 shownMin{std::max(topLeft.x, clip.min.x), std::max(bottomRight.y, clip.min.y)};
    const Vec2 shownMax{std::min(bottomRight.x, clip.max.x), std::min(topLeft.y, clip.max.y)};
    // This also turns away glyphs of no width or height, so the divisions by `size` below never
    // meet zero.
    if (shownMin.x >= shownMax.x || shownMin.y >= shownMax.y) {
        return false;
    }
    const Vec2 size{bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
    // Both helpers read the corners and `uv` by reference, so the new `uv` must be worked out
    // before the corners change. For a glyph from x 0 to 10 with u from 0.2 to 0.4, a cut at x 5
    // gives u 0.3.
    const auto u = [&](float x) { return uv.min.x + (uv.max.x - uv.min.x) * (x - topLeft.x) / size.x; };
    // Measured down from the top edge, since v grows downwards while y grows upwards.
    const auto v = [&](float y) { return uv.min.y + (uv.max.y - uv.min.y) * (topLeft.y - y) / size.y; };
    uv = {{u(shownMin.x), v(shownMax.y)}, {u(shownMax.x), v(shownMin.y)}};
    topLeft = {shownMin.x, shownMax.y};
    bottomRight = {shownMax.x, shownMin.y};
    return true;
}

}  // namespace

TextEngine::TextEngine(RenderDevice* device)
    : TextEngine(device, FontLibrary::SearchFolders(FontLibrary::SystemFolders())) {}

TextEngine::TextEngine(RenderDevice* device, const std::vector<std::filesystem::path>& fontFolders)
    : device_(device), cache_(std::make_unique<GlyphCache>(FontLibrary::Find(fontFolders))) {}

TextEngine::~TextEngine() {
    // The textures are given back here while the cache, and with it the atlas, still exists;
    // members are destroyed after this body.
    if (device_ != nullptr) {
        cache_->atlas().DestroyTextures(*device_);
    }
}

void TextEngine::SetLanguage(std::string_view code) {
    cache_->SetLanguage(code);
}

bool TextEngine::hasFonts() const {
    return cache_->hasFonts();
}

void TextEngine::SetPixelsPerUnit(float world, float canvas) {
    worldPixelsPerUnit_ = world;
    canvasPixelsPerUnit_ = canvas;
}

TextLayoutResult TextEngine::Layout(const RichText& text, const TextStyle& style, float pixelsPerUnit) {
    if (!hasFonts()) {
        return {};
    }
    // Made afresh for each call because the density can differ from text to text; the cache behind
    // it is shared.
    ScaledMetrics metrics(*cache_, pixelsPerUnit);
    return TextLayout(metrics).Layout(text, style);
}

TextLayoutResult TextEngine::Layout(std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    return Layout(RichText::Parse(text), style, pixelsPerUnit);
}

Vec2 TextEngine::Measure(const RichText& text, const TextStyle& style, float pixelsPerUnit) {
    if (!hasFonts()) {
        return {};
    }
    ScaledMetrics metrics(*cache_, pixelsPerUnit);
    return TextLayout(metrics).Measure(text, style);
}

void TextEngine::AddToDrawList(DrawList& list, const TextLayoutResult& layout, const Affine2& placement,
                               SortKey key, const std::optional<TextOutline>& outline,
                               const std::optional<Clip>& clip) {
    if (device_ == nullptr || layout.quads.empty()) {
        return;
    }
    // Must come before the quads are added: AddQuads looks up each page's texture and skips glyphs
    // whose page has none.
    cache_->atlas().Upload(*device_);
    // Carried through all passes so that a new batch starts only when the page changes; -1 matches
    // no drawable glyph's page.
    int page = -1;
    // The outline copies are added first so that the text itself lies over them.
    if (outline && outline->width > 0.0f) {
        for (Vec2 direction : OUTLINE_DIRECTIONS) {
            AddQuads(list, layout, placement, key, direction * outline->width, outline->color, clip, page);
        }
    }
    AddQuads(list, layout, placement, key, {}, std::nullopt, clip, page);
}

void TextEngine::AddQuads(DrawList& list, const TextLayoutResult& layout, const Affine2& placement,
                          SortKey key, Vec2 offset, const std::optional<Color>& color,
                          const std::optional<Clip>& clip, int& page) {
    const GlyphAtlas& atlas = cache_->atlas();
    for (const GlyphQuad& quad : layout.quads) {
        const TextureId texture = atlas.Texture(quad.image.page);
        if (texture == 0) {
            continue;
        }
        // Glyphs on pages 0, 1, 0 start three batches, as their order is kept.
        if (quad.image.page != page) {
            list.Begin(key, texture);
            page = quad.image.page;
        }
        Color tint = quad.color;
        // The outline takes the glyph's transparency as well: an opaque outline around a
        // half-transparent glyph is drawn at 0.5.
        if (color) {
            tint = Color{color->r, color->g, color->b, color->a * quad.color.a};
        }
        // The offset is added before the placement is applied, so the outline's width scales along
        // with the text.
        const Vec2 p = quad.position + offset;
        Vec2 topLeft = placement.Apply({p.x, p.y + quad.size.y});
        Vec2 bottomRight = placement.Apply({p.x + quad.size.x, p.y});
        UvRect uv = atlas.Uv(quad.image.area);
        if (clip && !CutToClip(*clip, topLeft, bottomRight, uv)) {
            continue;
        }
        const Vec2 corners[4] = {
            topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}};
        list.Quad(corners, tint, uv.min, uv.max);
    }
}

std::string TextEngine::FaceName(char32_t codepoint, bool bold) {
    return cache_->FaceName(codepoint, bold);
}
