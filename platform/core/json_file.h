#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

// Reads a JSON data file. Throws std::runtime_error naming the file when it cannot be read, is not valid
// JSON, or nests deeper than any data file of the game needs (so nothing walks an absurd tree).
nlohmann::json ReadJsonFile(const std::filesystem::path& file);

// The deepest nesting of lists and objects in JSON text, found in time linear in its length. Check it before
// parsing instead of giving the parser a depth callback: with a callback the parser searches every finished
// list's parent again, which makes a file of many siblings take quadratic time.
int JsonNestingDepth(const std::string& text);
