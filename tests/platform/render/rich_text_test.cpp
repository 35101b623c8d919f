/*
 * Parses marked-up strings and compares the styled runs that come out with the expected ones. Each
 * row of the table becomes a test of its own, and the small helpers build its runs, leaving colour
 * and size unset where the markup gives none. Whole lists are compared, so text split into more
 * runs than needed fails too.
 */
#include "platform/render/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr Color RED = Color::FromBytes(0xFF, 0x00, 0x00, 0xFF);
// The alpha is not opaque, so a parser that dropped the last two digits would be caught.
constexpr Color TRANSLUCENT_BLUE = Color::FromBytes(0x49, 0xAF, 0xE3, 0x80);

TextRun Plain(std::u32string text) {
    return {std::move(text), std::nullopt, std::nullopt, false};
}
TextRun Colored(std::u32string text, Color color, std::optional<float> size = std::nullopt) {
    return {std::move(text), color, size, false};
}
TextRun Sized(std::u32string text, float size) {
    return {std::move(text), std::nullopt, size, false};
}
TextRun Bold(std::u32string text) {
    return {std::move(text), std::nullopt, std::nullopt, true};
}

struct Case {
    const char* name;
    std::string source;
    std::vector<TextRun> runs;
};

class RichTextParse : public testing::TestWithParam<Case> {};

TEST_P(RichTextParse, GivesTheRuns) {
    EXPECT_EQ(RichText::Parse(GetParam().source).runs, GetParam().runs);
}

// Tags that are unknown or malformed stay in the text and join the run around them. Both "-n-" and
// a real newline give a line break. Each byte of a broken UTF-8 sequence becomes one U+FFFD, so E6
// 97 gives two and ED A0 80 three. That source is written as several literals because a hex escape
// would swallow a following letter such as b as another digit.
const Case CASES[] = {
    {"PlainText", "LEVEL 3", {Plain(U"LEVEL 3")}},
    {"ColourWithAlpha",
     "a<color=#49AFE380>b</color>c",
     {Plain(U"a"), Colored(U"b", TRANSLUCENT_BLUE), Plain(U"c")}},
    {"ColourWithoutAlphaIsOpaque", "<color=#ff0000>x</color>", {Colored(U"x", RED)}},
    {"Size", "<size=13>big</size> small", {Sized(U"big", 13.0f), Plain(U" small")}},
    {"Bold", "<b>B</b>", {Bold(U"B")}},
    {"NestedTagsRestoreTheOuterStyle",
     "<color=#FF0000>r<size=15>R</size>r</color>",
     {Colored(U"r", RED), Colored(U"R", RED, 15.0f), Colored(U"r", RED)}},
    {"UnknownTagIsLiteral", "<i>x</i>", {Plain(U"<i>x</i>")}},
    {"MalformedColourIsLiteral", "<color=#12345>x</color>", {Plain(U"<color=#12345>x</color>")}},
    {"NamedColourIsLiteral", "<color=red>x", {Plain(U"<color=red>x")}},
    {"ZeroSizeIsLiteral", "<size=0>x", {Plain(U"<size=0>x")}},
    {"ClosingWithNothingOpenIsLiteral", "a</b>", {Plain(U"a</b>")}},
    {"UnclosedBracketIsLiteral", "1 < 2 <b>x", {Plain(U"1 < 2 "), Bold(U"x")}},
    {"UnclosedTagRunsToTheEnd", "<size=15>ab-n-cd", {Sized(U"ab\ncd", 15.0f)}},
    {"LineBreaks", "one-n-two\nthree", {Plain(U"one\ntwo\nthree")}},
    {"CjkText", "今日の<color=#FF0000>プレゼント</color>", {Plain(U"今日の"), Colored(U"プレゼント", RED)}},
    {"InvalidUtf8BecomesReplacementCharacters",
     "a\xFF"
     "b\xE6\x97"
     "c\xC0\xAF"
     "d\xED\xA0\x80",
     {Plain(U"a\uFFFDb\uFFFD\uFFFDc\uFFFD\uFFFDd\uFFFD\uFFFD\uFFFD")}},
    {"TruncatedAtTheEnd", "x\xE6\x97", {Plain(U"x\uFFFD\uFFFD")}},
};

// The row's name becomes part of the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Tags, RichTextParse, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
