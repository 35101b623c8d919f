#include "platform/render/text_engine.h"

#include "platform/render/text/font_library.h"
#include "platform/render/text/glyph_cache.h"
#include "platform/render/text/scaled_metrics.h"

namespace {

constexpr float DIAGONAL = 0.70710678f;
constexpr Vec2 OUTLINE_DIRECTIONS[] = {{1.0f, 0.0f},          {-1.0f, 0.0f},         {0.0f, 1.0f},
                                       {0.0f, -1.0f},         {DIAGONAL, DIAGONAL},  {-DIAGONAL, DIAGONAL},
                                       {DIAGONAL, -DIAGONAL}, {-DIAGONAL, -DIAGONAL}};

}  // namespace

TextEngine::TextEngine(RenderDevice* device)
    : TextEngine(device, FontLibrary::SearchFolders(FontLibrary::SystemFolders())) {}

TextEngine::TextEngine(RenderDevice* device, const std::vector<std::filesystem::path>& fontFolders)
    : device_(device), cache_(std::make_unique<GlyphCache>(FontLibrary::Find(fontFolders))) {}

TextEngine::~TextEngine() {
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
                               SortKey key, const std::optional<TextOutline>& outline) {
    if (device_ == nullptr || layout.quads.empty()) {
        return;
    }
    cache_->atlas().Upload(*device_);
    int page = -1;
    if (outline && outline->width > 0.0f) {
        for (Vec2 direction : OUTLINE_DIRECTIONS) {
            AddQuads(list, layout, placement, key, direction * outline->width, outline->color, page);
        }
    }
    AddQuads(list, layout, placement, key, {}, std::nullopt, page);
}

void TextEngine::AddQuads(DrawList& list, const TextLayoutResult& layout, const Affine2& placement,
                          SortKey key, Vec2 offset, const std::optional<Color>& color, int& page) {
    const GlyphAtlas& atlas = cache_->atlas();
    for (const GlyphQuad& quad : layout.quads) {
        const TextureId texture = atlas.Texture(quad.image.page);
        if (texture == 0) {
            continue;
        }
        if (quad.image.page != page) {
            list.Begin(key, texture);
            page = quad.image.page;
        }
        Color tint = quad.color;
        if (color) {
            tint = Color{color->r, color->g, color->b, color->a * quad.color.a};
        }
        const Vec2 p = quad.position + offset;
        const Vec2 corners[4] = {placement.Apply({p.x, p.y + quad.size.y}), placement.Apply(p + quad.size),
                                 placement.Apply({p.x + quad.size.x, p.y}), placement.Apply(p)};
        const UvRect uv = atlas.Uv(quad.image.area);
        list.Quad(corners, tint, uv.min, uv.max);
    }
}

std::string TextEngine::FaceName(char32_t codepoint, bool bold) {
    return cache_->FaceName(codepoint, bold);
}
