#pragma once

#include "platform/core/vec2.h"
#include "platform/render/render_device.h"

// Where a glyph's picture lies: a page of the glyph atlas and its pixels there. A glyph with no page (a
// space, or text without fonts) has nothing to draw.
struct GlyphImage {
    int page = -1;
    PixelRect area;

    bool operator==(const GlyphImage&) const = default;
};

// A glyph's picture placed against the pen: `offset` is its bottom left corner from the pen on the
// baseline, y up, in the text's units.
struct GlyphShape {
    Vec2 offset;
    Vec2 size;
    GlyphImage image;
};

// The font measures layout works with, in the text's units. `size` is the height of one line; the
// fonts behind it decide which face draws a codepoint.
class GlyphMetrics {
public:
    virtual ~GlyphMetrics() = default;

    virtual float Advance(char32_t codepoint, float size, bool bold) = 0;
    // Added to the advance of `previous` when `codepoint` follows it.
    virtual float Kerning(char32_t previous, char32_t codepoint, float size, bool bold) = 0;
    // From the top of a line to its baseline.
    virtual float Ascent(float size) = 0;
    // The picture, rasterised when first asked for.
    virtual GlyphShape Shape(char32_t codepoint, float size, bool bold) = 0;
};
