/*
 * Decodes strictly, one sequence at a time: the lead byte gives the length, each further byte adds
 * six bits, and the result is checked for range. A failure uses up one byte, so the loop always
 * advances.
 */
#include "platform/render/text/utf8.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Decoded {
    char32_t codepoint;
    size_t length;
};

// Returns 0 for bytes that cannot start a sequence, including 0xC0 and 0xC1, which could only
// begin overlong forms.
size_t SequenceLength(uint8_t lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool IsWellFormed(char32_t codepoint, size_t length) {
    // Indexed by length; a smaller value is overlong. E0 80 80 gives 0, below 0x800, and is
    // refused.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
    return codepoint >= SMALLEST[length] && codepoint <= 0x10FFFF && !surrogate;
}

Decoded DecodeOne(std::string_view text, size_t at) {
    const auto lead = static_cast<uint8_t>(text[at]);
    const size_t length = SequenceLength(lead);
    if (length == 1) {
        return {lead, 1};
    }
    if (length == 0 || at + length > text.size()) {
        return {REPLACEMENT_CHARACTER, 1};
    }
    // Keeps the lead byte's payload bits. E2 82 AC goes from 2 to 0x82 to 0x20AC.
    char32_t codepoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return {REPLACEMENT_CHARACTER, 1};
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    if (!IsWellFormed(codepoint, length)) {
        return {REPLACEMENT_CHARACTER, 1};
    }
    return {codepoint, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codepoints;
    codepoints.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeOne(text, at);
        codepoints.push_back(decoded.codepoint);
        at += decoded.length;
    }
    return codepoints;
}
