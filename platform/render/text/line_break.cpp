/*
 * Decides where text may wrap from nothing but the two codepoints around the gap. CanBreakBetween
 * settles spaces first, then keeps pairs without a CJK character together, and last consults the
 * two punctuation sets.
 */
#include "platform/render/text/line_break.h"

#include <string_view>

namespace {

constexpr std::u32string_view NEVER_STARTS_LINE =
    U"、。，．！？）」』】〉》〕］｝ー…‥・：；ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?.,:;)]}%";
constexpr std::u32string_view NEVER_ENDS_LINE = U"（「『【〈《〔［｛([{";

// Both ends belong to the range.
struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range CJK_RANGES[] = {
    {0x1100, 0x11FF}, {0x2E80, 0x2FFF}, {0x3000, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xA960, 0xA97F}, {0xAC00, 0xD7AF},   {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF},
};

bool Contains(std::u32string_view set, char32_t codepoint) {
    return set.find(codepoint) != std::u32string_view::npos;
}

}  // namespace

bool IsCjk(char32_t codepoint) {
    for (const Range& range : CJK_RANGES) {
        if (codepoint >= range.first && codepoint <= range.last) {
            return true;
        }
    }
    return false;
}

bool IsBreakingSpace(char32_t codepoint) {
    return codepoint == U' ' || codepoint == U'\t' || codepoint == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Comes before the test of `before`, so in a run of spaces only the gap after the last one can
    // break.
    if (IsBreakingSpace(after)) {
        return false;
    }
    if (IsBreakingSpace(before)) {
        return true;
    }
    // One CJK side is enough: a Latin word may be parted from a Han character next to it, but not
    // from a following '!', which the first set holds.
    if (!IsCjk(before) && !IsCjk(after)) {
        return false;
    }
    return !Contains(NEVER_STARTS_LINE, after) && !Contains(NEVER_ENDS_LINE, before);
}
