/*
 * Turns marked-up UTF-8 into runs of equal style. Parse decodes the text, and the parser walks it
 * once: a tag it accepts only changes the current style, and everything else goes through Append,
 * which stamps each codepoint with that style. A refused tag changes no state, so its characters
 * come out as ordinary text.
 */
#include "platform/render/text/rich_text.h"

#include <charconv>
#include <cstdint>

#include "platform/render/text/utf8.h"

namespace {

constexpr std::u32string_view LINE_BREAK_MARK = U"-n-";

// The tag's text when it is plain ASCII; tags with anything else are never ours.
std::optional<std::string> AsciiTag(std::u32string_view tag) {
    std::string ascii;
    for (char32_t c : tag) {
        if (c >= 0x80) {
            return std::nullopt;
        }
        ascii.push_back(static_cast<char>(c));
    }
    return ascii;
}

// The length is checked first and every digit must be consumed, so "12G456" is refused. Six digits
// get full alpha: FF8000 becomes 0xFF8000FF.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) {
        return std::nullopt;
    }
    if (hex.size() == 6) {
        value = (value << 8) | 0xFF;
    }
    return Color::FromBytes(value >> 24, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

std::optional<float> ParseSize(std::string_view number) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Written as a negation so that NaN, which `from_chars` can parse, is refused along with zero
    // and negative sizes.
    if (error != std::errc() || end != number.data() + number.size() || !(value > 0.0f)) {
        return std::nullopt;
    }
    return value;
}

class Parser {
public:
    explicit Parser(std::u32string_view text) : text_(text) {}

    // Can be called once per parser, since it moves the runs out.
    std::vector<TextRun> Run() {
        while (at_ < text_.size()) {
            if (text_.substr(at_, LINE_BREAK_MARK.size()) == LINE_BREAK_MARK) {
                Append(U'\n');
                at_ += LINE_BREAK_MARK.size();
            } else if (text_[at_] != U'<' || !TryTag()) {
                // Only one codepoint is taken even after a refused '<', so a valid tag further on
                // is still found.
                Append(text_[at_++]);
            }
        }
        return std::move(runs_);
    }

private:
    bool TryTag() {
        // Stops at either bracket: in "a < b <b>c" the first '<' meets another '<' before any '>',
        // so it is plain text and <b> still works.
        const size_t close = text_.find_first_of(U"<>", at_ + 1);
        if (close == std::u32string_view::npos || text_[close] != U'>') {
            return false;
        }
        const std::optional<std::string> tag = AsciiTag(text_.substr(at_ + 1, close - at_ - 1));
        if (!tag || !Apply(*tag)) {
            return false;
        }
        at_ = close + 1;
        return true;
    }

    // Tags must match exactly, including case and spacing. Bold, colours and sizes are tracked
    // separately, so closing tags need not mirror the opening order: </b> inside an open colour
    // ends only the bold.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            // A count, so in "<b><b>x</b>y</b>" the y is still bold.
            ++boldDepth_;
            return true;
        }
        if (tag == "/b") {
            if (boldDepth_ == 0) {
                return false;
            }
            --boldDepth_;
            return true;
        }
        if (tag == "/color") {
            return Pop(colors_);
        }
        if (tag == "/size") {
            return Pop(sizes_);
        }
        if (tag.starts_with("color=#")) {
            return Push(colors_, ParseHexColor(tag.substr(7)));
        }
        if (tag.starts_with("size=")) {
            return Push(sizes_, ParseSize(tag.substr(5)));
        }
        return false;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) {
            return false;
        }
        stack.pop_back();
        return true;
    }

    // Runs are opened by text and not by tags, so no run is empty, and "<b>a</b><b>b</b>" gives a
    // single run "ab".
    void Append(char32_t codepoint) {
        TextRun style;
        if (!colors_.empty()) {
            style.color = colors_.back();
        }
        if (!sizes_.empty()) {
            style.size = sizes_.back();
        }
        style.bold = boldDepth_ > 0;
        if (runs_.empty() || !SameStyle(runs_.back(), style)) {
            runs_.push_back(std::move(style));
        }
        runs_.back().text.push_back(codepoint);
    }

    // Leaves out the text, which TextRun's own == would compare as well.
    static bool SameStyle(const TextRun& a, const TextRun& b) {
        return a.color == b.color && a.size == b.size && a.bold == b.bold;
    }

    std::u32string_view text_;
    size_t at_ = 0;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
    int boldDepth_ = 0;
    std::vector<TextRun> runs_;
};

}  // namespace

RichText RichText::Parse(std::string_view utf8) {
    // The parser keeps only a view, so the decoded string needs a name to outlive Run.
    const std::u32string text = DecodeUtf8(utf8);
    return {Parser(text).Run()};
}

std::u32string RichText::PlainText() const {
    std::u32string plain;
    for (const TextRun& run : runs) {
        plain += run.text;
    }
    return plain;
}
