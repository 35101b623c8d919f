/*
 * Copies a pattern from left to right, putting arguments in numbered places; inserted text is not
 * searched for further places.
 */
#include "localisation/format_text.h"

#include <cctype>

std::string FormatText(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const size_t close = pattern.find('}', open);
        size_t number = 0;
        // An unclosed brace and an empty {} are not places.
        bool digits = close != std::string_view::npos && close > open + 1;
        for (size_t i = open + 1; digits && i < close; ++i) {
            digits = std::isdigit(static_cast<unsigned char>(pattern[i])) != 0;
            // For {12} the number goes from 1 to 1 * 10 + 2 = 12.
            number = number * 10 + static_cast<size_t>(pattern[i] - '0');
        }
        text.append(pattern.substr(at, open - at));
        if (digits && number < arguments.size()) {
            text += arguments[number];
            at = close + 1;
        } else {
            // Only the brace is copied and the search resumes right behind it, so {a{0} still
            // fills its inner {0}.
            text += '{';
            at = open + 1;
        }
    }
    text.append(pattern.substr(at));
    return text;
}
