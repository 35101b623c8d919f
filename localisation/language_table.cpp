/*
 * Reads a language file into a map and answers look-ups from it. Load and Find both pass keys
 * through LowerCase, which is what makes matching ignore case, so the two must keep using the same
 * conversion.
 */
#include "localisation/language_table.h"

#include <cctype>
#include <stdexcept>

#include "platform/core/json_file.h"

LanguageTable LanguageTable::Load(const std::filesystem::path& file) {
    const nlohmann::json data = ReadJsonFile(file);
    const auto fail = [&file](const std::string& what) {
        throw std::runtime_error(file.string() + ": " + what);
    };
    // The order matters: each test relies on the one before it, and `fail` throws, so the code
    // below can count on an array.
    if (!data.is_object() || !data.contains("items") || !data["items"].is_array()) {
        fail("expected an object with an \"items\" array");
    }
    LanguageTable table;
    const nlohmann::json& items = data["items"];
    for (size_t i = 0; i < items.size(); ++i) {
        const nlohmann::json& item = items[i];
        const std::string where = "items[" + std::to_string(i) + "]";
        if (!item.is_object() || !item.contains("key") || !item["key"].is_string()) {
            fail(where + ": expected a text \"key\"");
        }
        if (!item.contains("value") || !item["value"].is_string()) {
            fail(where + ": expected a text \"value\"");
        }
        // try_emplace leaves an existing entry alone, so with "Play" before "PLAY" the text of
        // "Play" stays.
        table.texts_.try_emplace(LowerCase(item["key"].get<std::string>()), item["value"].get<std::string>());
    }
    return table;
}

std::optional<std::string> LanguageTable::Find(std::string_view key) const {
    const auto found = texts_.find(LowerCase(key));
    if (found == texts_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::string LanguageTable::LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold for bytes above 127.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}
