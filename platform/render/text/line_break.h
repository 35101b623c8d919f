#pragma once

// Han, kana, Hangul and their punctuation and full-width forms: scripts written without spaces between
// words, so a line may break between any two of their characters.
bool IsCjk(char32_t codepoint);

bool IsBreakingSpace(char32_t codepoint);

// Whether a wrapped line may end after `before` and go on with `after`. Spaces stay at the end of the
// line they follow; CJK closing punctuation and small kana never start a line, opening brackets never end
// one.
bool CanBreakBetween(char32_t before, char32_t after);
