#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/text/glyph_metrics.h"
#include "platform/render/text/rich_text.h"

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// The largest size from `minSize` to `maxSize` at which the text fits its box is used instead of the
// style's size; tagged sizes scale with it.
struct AutoSize {
    float minSize = 0.0f;
    float maxSize = 0.0f;
};

// How a text is set, in the units of its placement (world units, canvas units). The box is centred on
// the origin; a box side of 0 aligns on the origin itself (left alignment starts there, right alignment
// ends there, top alignment hangs from it).
struct TextStyle {
    // Height of one line.
    float size = 1.0f;
    Color color;
    bool bold = false;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    Vec2 box;
    // Lines break before this width; 0 keeps each line whole.
    float wrapWidth = 0.0f;
    // Distance between baselines, in lines.
    float lineSpacing = 1.0f;
    std::optional<AutoSize> autoSize;
};

// One glyph to draw: its bottom left corner and size (y up), its picture in the atlas and its colour.
struct GlyphQuad {
    Vec2 position;
    Vec2 size;
    GlyphImage image;
    Color color;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    // Width of the longest line and height of all lines.
    Vec2 size;
    // The line height used (the style's, or the one auto-size chose).
    float fontSize = 0.0f;
    int lineCount = 0;
};

// Breaks text into lines and places its glyphs. Latin text breaks at spaces; CJK text between any two
// characters except before closing and after opening punctuation; a word wider than the line breaks
// between its characters.
class TextLayout {
public:
    explicit TextLayout(GlyphMetrics& metrics) : metrics_(metrics) {}

    TextLayoutResult Layout(const RichText& text, const TextStyle& style);
    // The size of the laid out text, without rasterising anything.
    Vec2 Measure(const RichText& text, const TextStyle& style);
    // The line height the text is set at: the style's, or the one auto-size picks.
    float FittingSize(const RichText& text, const TextStyle& style);

private:
    struct Char;
    struct Line;
    std::vector<Char> Flatten(const RichText& text, const TextStyle& style, float size);
    static std::vector<Line> BreakLines(const std::vector<Char>& chars, float wrapWidth);
    static float Width(const std::vector<Char>& chars, size_t begin, size_t end);
    static float Step(const std::vector<Char>& chars, size_t lineBegin, size_t i);
    static float KerningBefore(const std::vector<Char>& chars, size_t lineBegin, size_t i);
    static void EndLine(std::vector<Line>& lines, const std::vector<Char>& chars, size_t begin, size_t end);
    bool Fits(const RichText& text, const TextStyle& style, float size);
    static Vec2 BlockSize(const std::vector<Line>& lines, float lineSpacing);

    GlyphMetrics& metrics_;
};
