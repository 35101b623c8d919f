#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/level_solver.h"

namespace CLI {
class App;
}

// The `kerfel levels solve` command: searches one level for its shortest winning cut sequence, shows the
// search moving on standard error and prints the cuts as a hint for the level file on standard output.
class LevelSolveTool {
public:
    static constexpr int EXIT_UNSOLVED = 1;
    static constexpr int EXIT_BAD_INPUT = 2;

    LevelSolveTool(std::ostream& out, std::ostream& err);

    // Adds "solve MODE N | FILE [--depth D] [--threads N]" to the "levels" command, which the level check
    // tool adds first. A run that is not solved ends through CLI::RuntimeError with its exit code.
    void AddCommands(CLI::App& app);

    // Solves the level named by `level`: a mode and a level number, or one file. Returns the exit code: 0
    // solved, EXIT_UNSOLVED when no sequence within the depth wins, EXIT_BAD_INPUT when the level is unknown
    // or its file cannot be read.
    int Solve(const std::vector<std::string>& level, const LevelSolver::Options& options);

    // The solution as a "Hint" node of a level file: one segment per cut, revealed in playing order.
    static std::string HintNode(const std::vector<CutSegment>& cuts);

private:
    // The level file that `level` names, or empty after reporting why there is none.
    std::filesystem::path LevelFile(const std::vector<std::string>& level);

    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::string> level_;
    LevelSolver::Options options_;
};
