#include "localisation/language.h"

#include <string>

std::optional<std::string_view> LanguageName(int32_t value) {
    if (value < 0 || value >= TOTAL_LANGUAGE) {
        return std::nullopt;
    }
    return LANGUAGE_NAMES[static_cast<size_t>(value)];
}

std::string LanguageFileName(int32_t value) {
    // A stored value no build knows (a profile from a newer version) reads as the default language.
    const std::string_view name = LanguageName(value).value_or(LANGUAGE_NAMES[0]);
    return std::string(name) + "_Language_Data.json";
}
