#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Every level file (*.json) under `folder`, mode by mode and in play order within a mode (2 before 10).
std::vector<std::filesystem::path> LevelFilesUnder(const std::filesystem::path& folder);

// The level number a file is named after (<n>.json), or nothing.
std::optional<int> LevelNumberOf(const std::filesystem::path& file);

// Why `file` cannot be played as a level of the game: not named <Mode>/<n>.json after a mode and a number
// the game has, unreadable, or what `levels check` finds in it. Empty when it can be played.
std::string LevelFileProblem(const std::filesystem::path& file);
