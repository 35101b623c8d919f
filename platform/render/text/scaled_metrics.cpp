/*
 * Converts the cache's whole-pixel measures into the text's units. Each call first asks ScaleFor
 * for a point size and the units one of its pixels is worth, then multiplies the cached measure by
 * that.
 */
#include "platform/render/text/scaled_metrics.h"

ScaledMetrics::Scale ScaledMetrics::ScaleFor(float size) {
    // Remembers the last size only, which suits runs of calls at one size. The factor makes a line
    // exactly `size` tall: size 20 with a line skip of 40 pixels gives 0.5 units per pixel.
    if (size != lastSize_) {
        const int pointSize = cache_.PointSizeFor(size * pixelsPerUnit_);
        lastSize_ = size;
        lastScale_ = {pointSize, size / static_cast<float>(cache_.LineSkip(pointSize))};
    }
    return lastScale_;
}

float ScaledMetrics::Advance(char32_t codepoint, float size, bool bold) {
    const Scale scale = ScaleFor(size);
    return static_cast<float>(cache_.Advance(codepoint, bold, scale.pointSize)) * scale.unitsPerPixel;
}

float ScaledMetrics::Kerning(char32_t previous, char32_t codepoint, float size, bool bold) {
    const Scale scale = ScaleFor(size);
    return static_cast<float>(cache_.Kerning(previous, codepoint, bold, scale.pointSize)) *
           scale.unitsPerPixel;
}

float ScaledMetrics::Ascent(float size) {
    const Scale scale = ScaleFor(size);
    return static_cast<float>(cache_.Ascent(scale.pointSize)) * scale.unitsPerPixel;
}

GlyphShape ScaledMetrics::Shape(char32_t codepoint, float size, bool bold) {
    const Scale scale = ScaleFor(size);
    const GlyphCache::Glyph& glyph = cache_.Rasterised(codepoint, bold, scale.pointSize);
    const auto width = static_cast<float>(glyph.image.area.width);
    const auto height = static_cast<float>(glyph.image.area.height);
    // `top` is the upper edge, so taking off the height gives the lower one: top 10 and height 12
    // put it 2 pixels below the baseline.
    const Vec2 offset{static_cast<float>(glyph.left), static_cast<float>(glyph.top) - height};
    return {offset * scale.unitsPerPixel, Vec2{width, height} * scale.unitsPerPixel, glyph.image};
}
