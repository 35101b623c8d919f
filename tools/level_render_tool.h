#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "base/game_mode.h"

namespace CLI {
class App;
}

// The `kerfel levels render` and `kerfel levels sheet` commands: a picture of one level as the player sees
// it when it starts, and a contact sheet of a chapter's levels. Progress goes to the error stream, so that
// the output stays free for the tool's answer.
class LevelRenderTool {
public:
    static constexpr int EXIT_FAILED = 1;

    LevelRenderTool(std::ostream& out, std::ostream& err);

    // Adds "render (MODE N | FILE) --out FILE.png [--hint]" and "sheet MODE CHAPTER --out FILE.png" to the
    // "levels" command, which the level check tool adds first. A failure ends the run through
    // CLI::RuntimeError.
    void AddCommands(CLI::App& app);

    // Draws one level to `out`; `level` is "MODE N" or one level file. Returns the exit code.
    int Render(const std::vector<std::string>& level, const std::filesystem::path& out, bool withHint);
    // Draws the 16 levels of chapter `chapter` (from 1) of `mode` from `levelFolder` (empty: the data
    // folder's) onto one sheet. Returns the exit code; a missing level is a tile, not a failure.
    int Sheet(const std::string& mode, int chapter, const std::filesystem::path& out,
              const std::filesystem::path& levelFolder = {});

private:
    struct Target {
        std::filesystem::path levelFolder;
        GameMode mode;
        int number;
    };
    std::optional<Target> Resolve(const std::vector<std::string>& level);

    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::string> level_;
    std::string mode_;
    int chapter_ = 1;
    std::filesystem::path outFile_;
    std::filesystem::path levelFolder_;
    bool withHint_ = false;
};
