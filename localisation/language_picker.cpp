/*
 * Turns languages into buttons and a pressed button back into a language. Init writes each value
 * into the button's name as decimal digits, and Select parses that name instead of relying on the
 * button's position. LanguageManager does the actual switch.
 */
#include "localisation/language_picker.h"

#include <algorithm>
#include <charconv>

#include "localisation/language.h"
#include "localisation/language_manager.h"
#include "platform/log/log.h"
#include "profile/pref_info.h"

void LanguagePicker::Init(size_t buttonCount) {
    buttons_.clear();
    const size_t count = std::min(buttonCount, static_cast<size_t>(TOTAL_LANGUAGE));
    for (size_t i = 0; i < count; ++i) {
        const auto value = static_cast<int32_t>(i);
        buttons_.push_back({std::to_string(value), std::string(*LanguageName(value)), value});
    }
}

std::optional<LanguagePicker::Outcome> LanguagePicker::Select(const Button& button) {
    int32_t value = 0;
    const char* end = button.name.data() + button.name.size();
    const auto [last, error] = std::from_chars(button.name.data(), end, value);
    // Both tests are needed: "3x" parses as 3 without an error but stops short of the end, while
    // an empty name gives an error.
    if (error != std::errc() || last != end) {
        Log::Current().Error("Language button \"" + button.name + "\" does not name a language value");
        return std::nullopt;
    }
    if (LanguageManager::Instance == nullptr) {
        Log::Current().Error("Language button \"" + button.name + "\" pressed before the texts were set up");
        return std::nullopt;
    }
    LanguageManager& manager = *LanguageManager::Instance;
    manager.ChangeLanguage(value);
    // ChangeLanguage returns nothing, so success is read from its effects: a loaded table and the
    // requested value in the stored preference.
    if (!manager.IsReady() || PrefInfo::GetLanguage() != value) {
        return std::nullopt;
    }
    return Outcome{PrefInfo::GetLanguage(), LanguageManager::LookUp("Congrat_Description_Text", "null"),
                   LanguageManager::LookUp("Language_Change_Successfully2", "null")};
}
