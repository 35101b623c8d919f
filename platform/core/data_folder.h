#pragma once

#include <filesystem>

// The game's read-only data folder (levels, language tables, theme and price tables): the
// KERFEL_DATA_DIR environment variable when set, else the folder the build was made from.
std::filesystem::path DataFolder();
