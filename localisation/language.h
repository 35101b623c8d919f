#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The languages the game ships, by stored value. The member names double as the table file prefixes.
enum class Language : int32_t { EN = 0, CN = 1, KO = 2, DE = 3, JP = 4 };

inline constexpr int32_t TOTAL_LANGUAGE = 5;
inline constexpr std::array<std::string_view, TOTAL_LANGUAGE> LANGUAGE_NAMES = {"EN", "CN", "KO", "DE", "JP"};

// "EN", "CN", ...; nothing for a value outside the enumeration.
std::optional<std::string_view> LanguageName(int32_t value);
// The table file of a language, e.g. "DE_Language_Data.json".
std::string LanguageFileName(int32_t value);
