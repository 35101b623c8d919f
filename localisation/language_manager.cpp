/*
 * Serves translated texts from one language's table and refreshes the registered labels. The
 * manager that becomes Instance loads the stored language; the static lookups read through it and
 * use the caller's default while no table is ready or the key is missing. ChangeLanguage swaps the
 * table first and then has the labels look their texts up again.
 */
#include "localisation/language_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "localisation/language.h"
#include "localisation/language_component.h"
#include "platform/core/data_folder.h"
#include "platform/log/log.h"
#include "profile/pref_info.h"

namespace {
constexpr std::string_view LINE_BREAK_MARK = "-n-";
constexpr std::string_view SINGULAR_SUFFIX = "_One";
}  // namespace

LanguageManager::LanguageManager(std::filesystem::path folder) : folder_(std::move(folder)) {
    // With a manager already in place, a further one loads nothing and lookups stay with the
    // first.
    if (Instance != nullptr) {
        return;
    }
    Instance = this;
    LoadLocalizedText(LanguageFileName(PrefInfo::GetLanguage()));
}

LanguageManager::LanguageManager() : LanguageManager(DataFolder() / "lang") {}

LanguageManager::~LanguageManager() {
    for (LanguageComponent* component : components_) {
        // Labels can outlive the manager; without this their destructors would call into a
        // destroyed object.
        component->Detach();
    }
    if (Instance == this) {
        Instance = nullptr;
    }
}

std::string LanguageManager::LookUp(std::string_view key, std::string_view defaultText) {
    if (Instance != nullptr && Instance->isReady_) {
        if (std::optional<std::string> text = Instance->localizedText_.Find(key)) {
            return WithLineBreaks(*text);
        }
    }
    return WithLineBreaks(defaultText);
}

std::string LanguageManager::LookUpCount(std::string_view key, int count, std::string_view defaultText) {
    // A count of 1 tries the key with _One added, then the plain key, then the default. Other
    // counts, 0 included, start at the plain key.
    if (count == 1 && Instance != nullptr && Instance->isReady_) {
        if (std::optional<std::string> text =
                Instance->localizedText_.Find(std::string(key).append(SINGULAR_SUFFIX))) {
            return WithLineBreaks(*text);
        }
    }
    return LookUp(key, defaultText);
}

std::string LanguageManager::WithLineBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    // In "a-n-b" the mark is found at 1, "a" and a line break are added, and the search goes on
    // from 1 + 3 = 4.
    for (size_t at = text.find(LINE_BREAK_MARK); at != std::string_view::npos;
         at = text.find(LINE_BREAK_MARK, from)) {
        result.append(text.substr(from, at - from)).push_back('\n');
        from = at + LINE_BREAK_MARK.size();
    }
    result.append(text.substr(from));
    return result;
}

void LanguageManager::LoadLocalizedText(std::string_view fileName) {
    // Reset before loading, so a failed load leaves no texts of the previous language behind.
    isReady_ = false;
    localizedText_ = LanguageTable();
    try {
        localizedText_ = LanguageTable::Load(folder_ / fileName);
        isReady_ = true;
    } catch (const std::runtime_error& error) {
        Log::Current().Error(std::string("Language table not loaded, default texts shown: ") + error.what());
    }
}

void LanguageManager::ChangeLanguage(int32_t key) {
    // Checked here because LanguageFileName would turn an unknown value into the default language;
    // the loaded table stays.
    if (!LanguageName(key)) {
        Log::Current().Error("No language with value " + std::to_string(key));
        return;
    }
    LoadLocalizedText(LanguageFileName(key));
    // After a failed load the choice is not stored and the labels keep the text they show.
    if (!isReady_) {
        return;
    }
    PrefInfo::SetLanguage(key);
    for (LanguageComponent* component : components_) {
        component->ReCheck();
    }
}

void LanguageManager::AddComponent(LanguageComponent& component) {
    // A label added twice is held once, so it refreshes once per change.
    if (std::find(components_.begin(), components_.end(), &component) == components_.end()) {
        components_.push_back(&component);
    }
}

void LanguageManager::RemoveComponent(const LanguageComponent& component) {
    std::erase(components_, &component);
}
