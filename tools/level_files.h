#pragma once

#include <filesystem>
#include <vector>

// Every level file (*.json) under `folder`, mode by mode and in play order within a mode (2 before 10).
std::vector<std::filesystem::path> LevelFilesUnder(const std::filesystem::path& folder);
