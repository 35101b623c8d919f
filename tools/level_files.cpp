/*
 * Finds level files, reads the number from a file name and explains why a single file would not do
 * as a level. The last job builds on the number reading: it tests the name first, then the game's
 * level count, then the disk, and only then loads the file through the level check, so the first
 * failing stage gives the answer.
 */
#include "tools/level_files.h"

#include <algorithm>
#include <string>

#include "base/game_mode.h"
#include "base/game_tables.h"
#include "tools/level_check_tool.h"

namespace fs = std::filesystem;

std::vector<fs::path> LevelFilesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // An error ends the walk without throwing, leaving the files found so far; a missing folder
    // gives an empty list.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const std::string modeA = a.parent_path().string();
        const std::string modeB = b.parent_path().string();
        if (modeA != modeB) {
            return modeA < modeB;
        }
        const std::string stemA = a.stem().string();
        const std::string stemB = b.stem().string();
        // A shorter stem goes first, so "2" precedes "10" though plain text order would reverse
        // them.
        return stemA.size() != stemB.size() ? stemA.size() < stemB.size() : stemA < stemB;
    });
    return files;
}

std::optional<int> LevelNumberOf(const fs::path& file) {
    const std::string stem = file.stem().string();
    // Six digits at most keep std::stoi within an int, and the digit test rules out the signs and
    // spaces it would accept. "0" passes here and is refused by LevelFileProblem.
    if (stem.empty() || stem.size() > 6 ||
        !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(stem);
}

std::string LevelFileProblem(const fs::path& file) {
    const std::optional<GameMode> mode = ParseGameMode(file.parent_path().filename().string());
    const std::optional<int> number = LevelNumberOf(file);
    if (!mode || !number || *number < 1) {
        return "not named <Mode>/<n>.json after a game mode and a level number";
    }
    if (*number > GameTables::GetTotalLevel(*mode)) {
        return "the game has no level " + std::to_string(*number) + " in mode " +
               std::string(ToString(*mode));
    }
    if (!fs::is_regular_file(file)) {
        return "cannot read " + file.string();
    }
    std::string joined;
    for (const std::string& problem : LevelCheckTool::Problems(file, LevelCheckTool::PrefabFolderFor(file))) {
        joined += (joined.empty() ? "" : "; ") + problem;
    }
    return joined;
}
