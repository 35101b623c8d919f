/*
 * Connects the command line to the level solver: it turns the arguments into a level file, runs
 * the search and prints the outcome. Progress and input problems go to the error stream, while the
 * result, solved or not, goes to the output stream. A solution is also printed as a JSON hint node
 * on a single line.
 */
#include "tools/level_solve_tool.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "base/game_mode.h"
#include "platform/core/data_folder.h"

namespace fs = std::filesystem;

namespace {

// Hint end points to the centimetre: finer than a finger, short enough to read.
double Rounded(float value) {
    // Rounding is done in double so that the JSON shows few digits: 1.23456 becomes 123.456, then
    // 123, then 1.23. A float 1.23 widened to double would print with a long tail.
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

std::string CutsWord(size_t count) {
    return std::to_string(count) + (count == 1 ? " cut" : " cuts");
}

}  // namespace

LevelSolveTool::LevelSolveTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

// Options that are not given keep the defaults in `options_`. The solver picks its own depth or
// thread count when the value is not above zero, and the ranges here start at 1, so that choice is
// made only by leaving the option out.
void LevelSolveTool::AddCommands(CLI::App& app) {
    CLI::App* levels = app.get_subcommand("levels");
    CLI::App* solve = levels->add_subcommand(
        "solve", "Find the shortest cut sequence that wins a level (exit code 1 if none within the depth)");
    solve->add_option("level", level_, "MODE N (MoveTheBox 3) or one level file")->required()->expected(1, 2);
    solve
        ->add_option("--depth", options_.depth,
                     "Longest sequence to try (default: the level's par, at most 4)")
        ->check(CLI::Range(1, 8));
    solve
        ->add_option("--grid", options_.samePlace,
                     "Metres within which two cuts crossing a block count as the same (default 0.25)")
        ->check(CLI::Range(0.01, 2.0));
    solve->add_option("--threads", options_.threads, "Games played at once (default: one per core)")
        ->check(CLI::Range(1, 256));
    solve->callback([this] {
        if (const int exitCode = Solve(level_, options_); exitCode != 0) {
            throw CLI::RuntimeError(exitCode);
        }
    });
}

// A single word is returned as it stands, without checking that the file exists; the solver
// reports that as a load error.
fs::path LevelSolveTool::LevelFile(const std::vector<std::string>& level) {
    if (level.size() == 1) {
        return level.front();
    }
    const std::optional<GameMode> mode = ParseGameMode(level[0]);
    if (!mode) {
        err_ << "kerfel levels solve: unknown mode \"" << level[0] << "\"\n";
        return {};
    }
    const std::string& number = level[1];
    // Digits only, and at most six of them, so `std::stoi` below can neither throw nor overflow.
    if (number.empty() || number.size() > 6 ||
        !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        err_ << "kerfel levels solve: \"" << number << "\" is not a level number\n";
        return {};
    }
    // Converting to a number and back drops leading zeros: "007" names 7.json.
    return DataFolder() / "levels" / level[0] / (std::to_string(std::stoi(number)) + ".json");
}

int LevelSolveTool::Solve(const std::vector<std::string>& level, const LevelSolver::Options& options) {
    const fs::path file = LevelFile(level);
    if (file.empty()) {
        return EXIT_BAD_INPUT;
    }
    LevelSolver::Options withProgress = options;
    // Called from the solver's worker threads, but under the lock of the round, so lines do not
    // mix. The workers are joined before `Solve` returns, so the captured `this` stays valid.
    withProgress.progress = [this](const SolveProgress& progress) {
        err_ << "depth " << progress.depth << ": " << progress.done << "/" << progress.total
             << " first cuts, " << progress.solutions
             << (progress.solutions == 1 ? " solution" : " solutions") << std::endl;
    };
    const SolveResult result = LevelSolver::Solve(file, withProgress);
    if (!result.loadError.empty()) {
        err_ << file.string() << ": " << result.loadError << "\n";
        return EXIT_BAD_INPUT;
    }
    const std::string name = (file.parent_path().filename() / file.filename()).string();
    if (!result.Solved()) {
        // This is the last depth searched, which may come from the level's par and not from the
        // option.
        out_ << name << ": no solution within " << CutsWord(static_cast<size_t>(result.depth)) << " (par "
             << result.par << ", " << result.candidates << " candidate cuts)\n";
        return EXIT_UNSOLVED;
    }
    out_ << name << ": solved in " << CutsWord(result.solution.size()) << " (par " << result.par << ", "
         << result.candidates << " candidate cuts)\n";
    out_ << "hint: " << HintNode(result.solution) << "\n";
    out_ << "shorter than par: " << (result.ShorterThanPar() ? "yes" : "no") << "\n";
    return 0;
}

// Segments and timers are built in step: two cuts give "Cut 1" and "Cut 2" with `hintTimer` [1,
// 2]. The braces decide the JSON shape: a list made up only of pairs that start with a string
// becomes an object, any other an array. A position therefore stays an array of two numbers, and
// the extra braces around the component make a list of one.
std::string LevelSolveTool::HintNode(const std::vector<CutSegment>& cuts) {
    nlohmann::json timers = nlohmann::json::array();
    nlohmann::json segments = nlohmann::json::array();
    for (size_t i = 0; i < cuts.size(); ++i) {
        timers.push_back(i + 1);
        segments.push_back({{"name", "Cut " + std::to_string(i + 1)},
                            {"children",
                             {{{"name", "A"}, {"position", {Rounded(cuts[i].a.x), Rounded(cuts[i].a.y)}}},
                              {{"name", "B"}, {"position", {Rounded(cuts[i].b.x), Rounded(cuts[i].b.y)}}}}}});
    }
    const nlohmann::json hint = {{"name", "Hint"},
                                 {"components", {{{"component", "Hint"}, {"hintTimer", timers}}}},
                                 {"children", segments}};
    return hint.dump();
}
