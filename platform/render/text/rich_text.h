#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

// A stretch of text drawn the same way. `color` and `size` are set inside colour and size tags; `size` is in
// the units of the text's base size. A line break is the codepoint U'\n'.
struct TextRun {
    std::u32string text;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;

    bool operator==(const TextRun&) const = default;
};

// Text of the localisation tables split into runs. Understood: <color=#RRGGBBAA>, <color=#RRGGBB>,
// </color>, <size=N>, </size>, <b>, </b>, nested to any depth; "-n-" and "\n" break the line. Anything
// else between angle brackets (an unknown tag, a bad colour, a closing tag with nothing open) is shown as
// written, so a typo in a table is visible instead of swallowing text. Tags left open run to the end.
struct RichText {
    std::vector<TextRun> runs;

    static RichText Parse(std::string_view utf8);
    // Every codepoint of every run, in order.
    std::u32string PlainText() const;
};
