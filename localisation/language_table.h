#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// One language's texts by key. Keys match whatever their case; the first of two equal keys wins.
class LanguageTable {
public:
    // Reads {"items": [{"key": ..., "value": ...}, ...]}. Throws std::runtime_error naming the file and
    // what is wrong with it.
    static LanguageTable Load(const std::filesystem::path& file);

    std::optional<std::string> Find(std::string_view key) const;
    size_t Size() const { return texts_.size(); }

    static std::string LowerCase(std::string_view text);

private:
    std::unordered_map<std::string, std::string> texts_;
};
