#pragma once

#include "platform/render/text/glyph_cache.h"
#include "platform/render/text/glyph_metrics.h"

// The glyph cache's pixel measures in the units of a text shown at `pixelsPerUnit`: each line height is
// rasterised near the pixel size it will cover on screen.
class ScaledMetrics : public GlyphMetrics {
public:
    ScaledMetrics(GlyphCache& cache, float pixelsPerUnit) : cache_(cache), pixelsPerUnit_(pixelsPerUnit) {}

    float Advance(char32_t codepoint, float size, bool bold) override;
    float Kerning(char32_t previous, char32_t codepoint, float size, bool bold) override;
    float Ascent(float size) override;
    GlyphShape Shape(char32_t codepoint, float size, bool bold) override;

private:
    struct Scale {
        int pointSize;
        float unitsPerPixel;
    };
    Scale ScaleFor(float size);

    GlyphCache& cache_;
    float pixelsPerUnit_;
    // Most texts use one or two sizes; the last one is kept.
    float lastSize_ = -1.0f;
    Scale lastScale_{0, 0.0f};
};
