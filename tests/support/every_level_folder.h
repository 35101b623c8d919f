#pragma once

#include <filesystem>
#include <string>

#include "base/game_mode.h"
#include "base/game_tables.h"
#include "tests/support/temp_dir.h"

// A level folder holding every level of the catalogue, for tests of the flow and the menus that go to levels
// the fixtures do not draw (the game will not start a level whose file is missing): each level is the
// fixture level of that name where there is one, else a link to the first fixture level. Made once per test
// program and removed when it ends.
inline std::filesystem::path EveryLevelFolder() {
    namespace fs = std::filesystem;
    static const TempDir dir;
    static const fs::path folder = [] {
        const fs::path fixtures = std::string(KERFEL_TEST_FIXTURES);
        const fs::path levels = dir.path() / "levels";
        fs::create_directory_symlink(fixtures / "prefabs", dir.path() / "prefabs");
        for (int m = 0; m < GameTables::TOTAL_MODE; ++m) {
            const auto mode = static_cast<GameMode>(m);
            const std::string name(ToString(mode));
            fs::create_directories(levels / name);
            for (int level = 1; level <= GameTables::GetTotalLevel(mode); ++level) {
                const std::string file = std::to_string(level) + ".json";
                const fs::path drawn = fixtures / "levels" / name / file;
                fs::create_symlink(fs::exists(drawn) ? drawn : fixtures / "levels" / "MoveTheBox" / "1.json",
                                   levels / name / file);
            }
        }
        return levels;
    }();
    return folder;
}
