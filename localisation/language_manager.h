#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/language_table.h"

class LanguageComponent;

// Player-facing texts by key in the chosen language. The first manager made on a thread becomes the
// instance for the whole run and loads the table of the stored language; a later one stays idle. While
// no table is loaded (none made yet, still loading, or the file is broken) every key reads as its default.
class LanguageManager {
public:
    static inline thread_local LanguageManager* Instance = nullptr;

    // `folder` holds the "<member>_Language_Data.json" tables.
    explicit LanguageManager(std::filesystem::path folder);
    LanguageManager();
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // The text of `key` (any case) in the current language, else `defaultText`; "-n-" becomes a line break.
    static std::string LookUp(std::string_view key, std::string_view defaultText);
    // A key without a default reads as itself.
    static std::string LookUp(std::string_view key) { return LookUp(key, key); }
    // The text of `key` for `count` things. A language that says one thing differently keeps that form under
    // `key` + "_One"; every other count, and every language without it, reads `key` itself.
    static std::string LookUpCount(std::string_view key, int count, std::string_view defaultText);
    static std::string LookUpCount(std::string_view key, int count) { return LookUpCount(key, count, key); }
    static std::string WithLineBreaks(std::string_view text);

    bool IsReady() const { return isReady_; }
    // Replaces the table with the one in `fileName`. A file that cannot be used is logged with its name
    // and leaves the manager not ready, so every look-up keeps answering with its default.
    void LoadLocalizedText(std::string_view fileName);
    // Switches to language value `key`. Only once its table is loaded is the choice stored and every
    // registered label refreshed; a language that cannot be loaded leaves the stored choice alone.
    void ChangeLanguage(int32_t key);

    void AddComponent(LanguageComponent& component);
    void RemoveComponent(const LanguageComponent& component);

private:
    std::filesystem::path folder_;
    LanguageTable localizedText_;
    bool isReady_ = false;
    std::vector<LanguageComponent*> components_;
};
