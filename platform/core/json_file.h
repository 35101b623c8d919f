#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

// Reads a JSON data file. Throws std::runtime_error naming the file when it cannot be read, is not valid
// JSON, or nests deeper than any data file of the game needs (so nothing walks an absurd tree).
nlohmann::json ReadJsonFile(const std::filesystem::path& file);
