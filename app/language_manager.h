#pragma once

#include <string>
#include <string_view>

// Player-facing texts by key. Until translations are loaded every key reads as its default.
class LanguageManager {
public:
    static std::string LookUp(std::string_view key, std::string_view defaultText) {
        (void)key;
        return std::string(defaultText);
    }
    // A key without a default reads as itself.
    static std::string LookUp(std::string_view key) { return std::string(key); }
};
