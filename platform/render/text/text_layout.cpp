/*
 * Turns styled runs into positioned glyph quads, with y pointing up and the origin at the centre
 * of the box. The text is flattened into one array of measured characters, which is then cut into
 * lines held as index ranges over that array, and a pen walks each range to place the glyphs. With
 * auto-size the flatten and break steps run again for each size tried, before the final pass at
 * the chosen size. Breaking and placing use the same kerning rule, so measured widths match drawn
 * ones.
 */
#include "platform/render/text/text_layout.h"

#include <algorithm>

#include "platform/render/text/line_break.h"

namespace {

// Auto-size stops when the fitting size is known this closely (relative).
constexpr float AUTO_SIZE_PRECISION = 0.005f;
// Rounding in the sums of advances must not make a text that exactly fills its box count as too big.
constexpr float FIT_TOLERANCE = 1.0001f;

}  // namespace

// Measured once when flattened: layout asks for each advance several times.
struct TextLayout::Char {
    char32_t codepoint;
    // Already scaled by auto-size.
    float size;
    Color color;
    bool bold;
    float advance;
    // Against the previous character, when both are set alike.
    float kerning;
};

// Characters [begin, end) of the flattened text; `width` leaves out trailing spaces.
struct TextLayout::Line {
    size_t begin;
    size_t end;
    float width;
    // The largest character size in the line, trailing spaces included.
    float height;
};

TextLayoutResult TextLayout::Layout(const RichText& text, const TextStyle& style) {
    TextLayoutResult result;
    result.fontSize = FittingSize(text, style);
    const std::vector<Char> chars = Flatten(text, style, result.fontSize);
    const std::vector<Line> lines = BreakLines(chars, style.wrapWidth);
    result.size = BlockSize(lines, style.lineSpacing);
    result.lineCount = static_cast<int>(lines.size());

    // Without a box width the wrap width takes its place: at a wrap width of 10, left-aligned
    // lines start at -5.
    const float alignWidth = style.box.x > 0.0f ? style.box.x : style.wrapWidth;
    // For a box 10 high and a block 4 high, the first line's top is at 5 (top), 2 (middle) or -1
    // (bottom, so that the block ends at -5).
    float lineTop = style.vertical == VerticalAlignment::Top      ? style.box.y / 2.0f
                    : style.vertical == VerticalAlignment::Middle ? result.size.y / 2.0f
                                                                  : result.size.y - style.box.y / 2.0f;
    for (const Line& line : lines) {
        float pen = style.horizontal == HorizontalAlignment::Left     ? -alignWidth / 2.0f
                    : style.horizontal == HorizontalAlignment::Center ? -line.width / 2.0f
                                                                      : alignWidth / 2.0f - line.width;
        // The ascent is that of the line's tallest size, so characters of different sizes stand on
        // one baseline.
        const float baseline = lineTop - metrics_.Ascent(line.height);
        // The range still holds trailing spaces, but the line's width does not, so right-aligned
        // text ends at its last visible character.
        for (size_t i = line.begin; i < line.end; ++i) {
            const Char& c = chars[i];
            pen += KerningBefore(chars, line.begin, i);
            const GlyphShape shape = metrics_.Shape(c.codepoint, c.size, c.bold);
            // A negative page means there is no picture to draw; the pen still moves on by the
            // advance.
            if (shape.image.page >= 0) {
                result.quads.push_back(
                    {{pen + shape.offset.x, baseline + shape.offset.y}, shape.size, shape.image, c.color});
            }
            pen += c.advance;
        }
        // Steps by this line's own height, as BlockSize does for every line but the last.
        lineTop -= line.height * style.lineSpacing;
    }
    return result;
}

Vec2 TextLayout::Measure(const RichText& text, const TextStyle& style) {
    const std::vector<Char> chars = Flatten(text, style, FittingSize(text, style));
    return BlockSize(BreakLines(chars, style.wrapWidth), style.lineSpacing);
}

float TextLayout::FittingSize(const RichText& text, const TextStyle& style) {
    if (!style.autoSize) {
        return style.size;
    }
    float low = style.autoSize->minSize;
    float high = style.autoSize->maxSize;
    // When the largest size fits, one pass settles it and no search is needed.
    if (Fits(text, style, high)) {
        return high;
    }
    // Bisection, relying on a text that fits at one size also fitting at smaller ones. `high` is
    // always a size that failed; `low` is one that fitted or the untested minimum, which is
    // returned even if the text overflows there. From 10 to 20 this takes seven or eight halvings.
    while (high - low > high * AUTO_SIZE_PRECISION) {
        const float middle = (low + high) / 2.0f;
        (Fits(text, style, middle) ? low : high) = middle;
    }
    return low;
}

// A box side of 0 sets no limit. The wrap width does not scale with the size tried, so larger
// characters wrap into more lines and the height grows too.
bool TextLayout::Fits(const RichText& text, const TextStyle& style, float size) {
    const Vec2 block = BlockSize(BreakLines(Flatten(text, style, size), style.wrapWidth), style.lineSpacing);
    const bool fitsWidth = style.box.x <= 0.0f || block.x <= style.box.x * FIT_TOLERANCE;
    const bool fitsHeight = style.box.y <= 0.0f || block.y <= style.box.y * FIT_TOLERANCE;
    return fitsWidth && fitsHeight;
}

std::vector<TextLayout::Char> TextLayout::Flatten(const RichText& text, const TextStyle& style, float size) {
    // With a style size of 2 and a tried size of 1, a run tagged 3 is set at 1.5. A style size of
    // 0 would divide by zero, so sizes are then left unscaled.
    const float scale = style.size > 0.0f ? size / style.size : 1.0f;
    std::vector<Char> chars;
    for (const TextRun& run : text.runs) {
        // A tag's colour keeps the text's transparency, so fading a label fades its coloured words too.
        Color color = run.color.value_or(style.color);
        if (run.color) {
            color.a *= style.color.a;
        }
        const float runSize = run.size.value_or(style.size) * scale;
        const bool bold = run.bold || style.bold;
        for (char32_t codepoint : run.text) {
            // Kerning carries across runs of equal size and weight, so a colour change inside a
            // word does not shift its letters.
            const bool kerned = !chars.empty() && chars.back().size == runSize && chars.back().bold == bold;
            const float kerning =
                kerned ? metrics_.Kerning(chars.back().codepoint, codepoint, runSize, bold) : 0.0f;
            chars.push_back(
                {codepoint, runSize, color, bold, metrics_.Advance(codepoint, runSize, bold), kerning});
        }
    }
    return chars;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::vector<Char>& chars, float wrapWidth) {
    std::vector<Line> lines;
    size_t begin = 0;
    size_t lastBreak = 0;
    float x = 0.0f;
    // `x` is the width of [begin, i) and `lastBreak` the latest place the current line may be cut.
    // With a wrap width of 5, advances of 1, no kerning and a break allowed before "c", "ab cdef"
    // overflows at "e": the line ends before "c", and "cd" moves down with `x` set to 2.
    for (size_t i = 0; i < chars.size(); ++i) {
        // The line break belongs to neither line's range, so it is never measured or drawn.
        if (chars[i].codepoint == U'\n') {
            EndLine(lines, chars, begin, i);
            begin = lastBreak = i + 1;
            x = 0.0f;
            continue;
        }
        if (i > begin && CanBreakBetween(chars[i - 1].codepoint, chars[i].codepoint)) {
            lastBreak = i;
        }
        float step = Step(chars, begin, i);
        // A space may hang over the edge rather than start a new line, and `i > begin` keeps at
        // least one character on each wrapped line.
        if (wrapWidth > 0.0f && i > begin && x + step > wrapWidth && !IsBreakingSpace(chars[i].codepoint)) {
            const size_t at = lastBreak > begin ? lastBreak : i;
            EndLine(lines, chars, begin, at);
            begin = at;
            // Characters after the cut now belong to the new line, and its first one loses its
            // kerning, so both values are measured again.
            x = Width(chars, begin, i);
            step = Step(chars, begin, i);
        }
        x += step;
    }
    // Empty text has no lines, which also keeps EndLine from indexing an empty array. Text ending
    // in a line break gets a last, empty line.
    if (!chars.empty()) {
        EndLine(lines, chars, begin, chars.size());
    }
    return lines;
}

void TextLayout::EndLine(std::vector<Line>& lines, const std::vector<Char>& chars, size_t begin, size_t end) {
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsBreakingSpace(chars[visibleEnd - 1].codepoint)) {
        --visibleEnd;
    }
    // An empty line is as tall as the line break that made it.
    float height = chars[std::min(end, chars.size() - 1)].size;
    if (begin < end) {
        height = 0.0f;
        for (size_t i = begin; i < end; ++i) {
            height = std::max(height, chars[i].size);
        }
    }
    lines.push_back({begin, end, Width(chars, begin, visibleEnd), height});
}

float TextLayout::Width(const std::vector<Char>& chars, size_t begin, size_t end) {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        width += Step(chars, begin, i);
    }
    return width;
}

float TextLayout::Step(const std::vector<Char>& chars, size_t lineBegin, size_t i) {
    return KerningBefore(chars, lineBegin, i) + chars[i].advance;
}

// A line's first character has no neighbour on its left, so the kerning stored against the
// previous line's end is ignored.
float TextLayout::KerningBefore(const std::vector<Char>& chars, size_t lineBegin, size_t i) {
    return i == lineBegin ? 0.0f : chars[i].kerning;
}

Vec2 TextLayout::BlockSize(const std::vector<Line>& lines, float lineSpacing) {
    Vec2 block;
    for (size_t i = 0; i < lines.size(); ++i) {
        block.x = std::max(block.x, lines[i].width);
        // Spacing counts only between lines: three lines of height 2 at a spacing of 1.5 give 3 +
        // 3 + 2 = 8.
        block.y += i + 1 < lines.size() ? lines[i].height * lineSpacing : lines[i].height;
    }
    return block;
}
