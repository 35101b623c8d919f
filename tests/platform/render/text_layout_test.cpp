/*
 * Checks line wrapping, alignment, tagged styles and automatic sizing of text against glyph
 * metrics simple enough to work out by hand. A test parses a string into rich text, lays it out
 * with a style and reads the resulting quads back as characters and positions. An advance is half
 * the font size, so at size 1 a width is the number of characters times 0.5. The y axis points up,
 * so later lines have lower baselines.
 */
#include "platform/render/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/text/line_break.h"

namespace {

// Every character is half a line wide; the baseline is 0.8 lines down.
class FixedMetrics : public GlyphMetrics {
public:
    float Advance(char32_t, float size, bool) override { return 0.5f * size; }
    float Kerning(char32_t, char32_t, float, bool) override { return 0.0f; }
    float Ascent(float size) override { return 0.8f * size; }
    GlyphShape Shape(char32_t codepoint, float size, bool) override {
        // Page -1 stands for a glyph with nothing to draw. The expected line texts hold no spaces
        // because layout gives such a glyph no quad, though its advance still counts.
        const int page = IsBreakingSpace(codepoint) ? -1 : 0;
        // The codepoint travels as the x of the image area, which is how LineText learns the
        // character behind a quad.
        return {{0.0f, 0.0f}, {0.5f * size, size}, {page, {static_cast<int>(codepoint), 0, 1, 1}}};
    }
};

std::u32string LineText(const TextLayoutResult& result, float baselineY) {
    std::u32string text;
    for (const GlyphQuad& quad : result.quads) {
        // Quads of one line share a baseline, so y picks the line; the tolerance only absorbs
        // float rounding.
        if (std::abs(quad.position.y - baselineY) < 1e-4f) {
            text.push_back(static_cast<char32_t>(quad.image.area.x));
        }
    }
    return text;
}

TextStyle WrappedAt(float width) {
    TextStyle style;
    style.wrapWidth = width;
    return style;
}

TextStyle InBox(Vec2 box, HorizontalAlignment horizontal, VerticalAlignment vertical) {
    TextStyle style;
    style.box = box;
    style.horizontal = horizontal;
    style.vertical = vertical;
    return style;
}

class TextLayoutTest : public testing::Test {
protected:
    TextLayoutResult Layout(const std::string& text, const TextStyle& style) {
        return TextLayout(metrics).Layout(RichText::Parse(text), style);
    }
    // Baseline of line `index` of text aligned at the top of a zero-height box, with a line height of 1.
    static float Baseline(int index) { return -0.8f - static_cast<float>(index); }

    FixedMetrics metrics;
};

TEST_F(TextLayoutTest, WrapsLatinAtSpacesAndDropsTheSpaceAtTheBreak) {
    // "ab cd" takes 2.5 and fits in 2.6, while the whole text would take 4.0. The measured 2.5
    // counts the space inside the line but not the one at the break, which would make it 3.0.
    const TextLayoutResult result = Layout("ab cd ef", WrappedAt(2.6f));
    ASSERT_EQ(result.lineCount, 2);
    EXPECT_EQ(LineText(result, Baseline(0)), U"abcd");
    EXPECT_EQ(LineText(result, Baseline(1)), U"ef");
    EXPECT_FLOAT_EQ(result.size.x, 2.5f);
    EXPECT_FLOAT_EQ(result.size.y, 2.0f);
}

TEST_F(TextLayoutTest, WrapsCjkBetweenAnyCharactersButKeepsClosingPunctuationOnTheLine) {
    // Three characters take 1.5 of the 1.6 available, so eight split into 3, 3 and 2.
    TextLayoutResult result = Layout("今日のプレゼント", WrappedAt(1.6f));
    EXPECT_EQ(LineText(result, Baseline(0)), U"今日の");
    EXPECT_EQ(LineText(result, Baseline(1)), U"プレゼ");
    EXPECT_EQ(LineText(result, Baseline(2)), U"ント");

    // Five characters would fit in 2.6, but the exclamation mark would then open the second line,
    // so the character before it moves down as well.
    result = Layout("届きました！", WrappedAt(2.6f));
    EXPECT_EQ(LineText(result, Baseline(0)), U"届きまし");
    EXPECT_EQ(LineText(result, Baseline(1)), U"た！");
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLineBetweenCharacters) {
    // Six characters, 3.0 wide, fit. The long word first moves to a line of its own and is then
    // cut into 6, 6 and 3.
    const TextLayoutResult result = Layout("a HERAUSFORDERUNG", WrappedAt(3.1f));
    EXPECT_EQ(LineText(result, Baseline(0)), U"a");
    EXPECT_EQ(LineText(result, Baseline(1)), U"HERAUS");
    EXPECT_EQ(LineText(result, Baseline(2)), U"FORDER");
    EXPECT_EQ(LineText(result, Baseline(3)), U"UNG");
}

TEST_F(TextLayoutTest, LineBreakMarksStartNewLinesEvenWhenEmpty) {
    // The mark is -n-, so this reads as "a", an empty line and "b".
    const TextLayoutResult result = Layout("a-n--n-b", TextStyle());
    EXPECT_EQ(result.lineCount, 3);
    EXPECT_EQ(LineText(result, Baseline(2)), U"b");
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
    auto firstX = [&](HorizontalAlignment horizontal, VerticalAlignment vertical) {
        // The first line yields quads 0 to 3, so quad 4 opens the second line and shows the offset
        // of the shorter line, while quad 0 shows the height of the block.
        const TextLayoutResult result = Layout("abcd-n-ab", InBox({6.0f, 4.0f}, horizontal, vertical));
        return Vec2{result.quads[4].position.x, result.quads[0].position.y};
    };
    // The second line is 1 wide and the block 2 tall, in a box from -3 to 3 and -2 to 2.
    EXPECT_EQ(firstX(HorizontalAlignment::Left, VerticalAlignment::Top), Vec2(-3.0f, 2.0f - 0.8f));
    EXPECT_EQ(firstX(HorizontalAlignment::Center, VerticalAlignment::Middle), Vec2(-0.5f, 1.0f - 0.8f));
    EXPECT_EQ(firstX(HorizontalAlignment::Right, VerticalAlignment::Bottom), Vec2(2.0f, 0.0f - 0.8f));
}

TEST_F(TextLayoutTest, CentresOnTheOriginWithoutABox) {
    const TextLayoutResult result =
        Layout("123", InBox({}, HorizontalAlignment::Center, VerticalAlignment::Top));
    EXPECT_FLOAT_EQ(result.quads.front().position.x, -0.75f);
    EXPECT_FLOAT_EQ(result.quads.back().position.x + result.quads.back().size.x, 0.75f);
}

TEST_F(TextLayoutTest, TaggedSizesAndColoursReachTheQuads) {
    TextStyle style;
    style.size = 10.0f;
    style.color = Color{1.0f, 1.0f, 1.0f, 0.5f};
    const TextLayoutResult result = Layout("a<size=20><color=#FF0000>b</color></size>", style);
    ASSERT_EQ(result.quads.size(), 2u);
    EXPECT_FLOAT_EQ(result.quads[1].size.y, 20.0f);
    // The tag names no alpha, so the 0.5 of the style's colour stays.
    EXPECT_EQ(result.quads[1].color, (Color{1.0f, 0.0f, 0.0f, 0.5f}));
    // Both sit on the baseline of the taller glyph.
    EXPECT_FLOAT_EQ(result.quads[0].position.y, -16.0f);
    EXPECT_FLOAT_EQ(result.size.y, 20.0f);
}

TEST_F(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits) {
    TextStyle style = InBox({10.0f, 10.0f}, HorizontalAlignment::Left, VerticalAlignment::Top);
    style.autoSize = AutoSize{1.0f, 8.0f};
    // Four characters of half a line: 2 lines wide, so at most 5 tall to fit 10 wide.
    EXPECT_NEAR(TextLayout(metrics).FittingSize(RichText::Parse("ABCD"), style), 5.0f, 0.05f);
    // Two characters at size 8 are 8 wide and 8 tall, so the upper bound decides. Twenty-six are
    // 13 wide even at size 1, and the lower bound is returned although they overflow the box.
    EXPECT_FLOAT_EQ(TextLayout(metrics).FittingSize(RichText::Parse("AB"), style), 8.0f);
    EXPECT_FLOAT_EQ(TextLayout(metrics).FittingSize(RichText::Parse("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), style),
                    1.0f);

    // Wrapped at the box width, height decides: "ABC DEF" needs two lines.
    style.wrapWidth = 10.0f;
    // At size 5 "ABC" is 7.5 wide and the whole text 17.5, so it wraps into two lines that fill
    // the height of 10. Kept on one line it would have to shrink to about 2.86.
    const TextLayoutResult result = Layout("ABC DEF", style);
    EXPECT_LE(result.size.y, 10.0f * 1.0001f);
    EXPECT_NEAR(result.fontSize, 5.0f, 0.05f);
    EXPECT_EQ(result.lineCount, 2);
}

TEST_F(TextLayoutTest, MeasureMatchesLayoutAndEmptyTextIsEmpty) {
    TextStyle style = WrappedAt(2.6f);
    style.lineSpacing = 1.5f;
    const RichText text = RichText::Parse("ab cd ef");
    // Line spacing counts between lines and not after the last: 1 + 1.5 = 2.5, where two full
    // steps would give 3.0.
    EXPECT_EQ(TextLayout(metrics).Measure(text, style), Vec2(2.5f, 2.5f));
    EXPECT_EQ(TextLayout(metrics).Measure(RichText::Parse(""), style), Vec2());
    EXPECT_TRUE(Layout("", style).quads.empty());
}

}  // namespace
