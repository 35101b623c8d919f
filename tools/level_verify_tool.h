#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/level_verifier.h"

namespace CLI {
class App;
}

// The `kerfel levels verify` command: plays every level with the level verifier, one level per core at a
// time, printing a line per level as it finishes, then a line for each level that repeats the layout of
// another.
class LevelVerifyTool {
public:
    static constexpr int EXIT_FAILED = 1;

    LevelVerifyTool(std::ostream& out, std::ostream& err);

    // Adds "verify [--pause SECONDS] [FILES...]" to the "levels" command, which the level check tool adds
    // first. A failed run ends through CLI::RuntimeError.
    void AddCommands(CLI::App& app);

    // Verifies the files, or every level under the data folder when there are none, on `threads` threads
    // (0: one per core), pausing `pause` seconds before each cut of the first play. Returns the exit code:
    // EXIT_FAILED when any level did not load, was not won, broke a rule of the verifier or repeats a layout.
    int Verify(const std::vector<std::filesystem::path>& files, unsigned threads = 0,
               double pause = LevelVerifier::CUT_INTERVAL);

    // The lines printed for one level, "[done/total]" first, then each broken rule on a line of its own.
    static std::string Line(const std::filesystem::path& file, const LevelVerdict& verdict, size_t done,
                            size_t total);

private:
    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::filesystem::path> files_;
    double pause_ = LevelVerifier::CUT_INTERVAL;
};
