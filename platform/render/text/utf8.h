#pragma once

#include <string>
#include <string_view>

constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// Codepoints of UTF-8 text. A byte that does not start a well-formed sequence (a stray continuation byte,
// a truncated, overlong or surrogate sequence) becomes one U+FFFD, and decoding goes on after it.
std::u32string DecodeUtf8(std::string_view text);
