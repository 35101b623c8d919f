#include "tools/level_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/run_kerfel.h"
#include "tests/support/temp_dir.h"
#include "tools/level_solve_tool.h"
#include "tools/level_verifier.h"
#include "tools/solver_game.h"

namespace fs = std::filesystem;

namespace {

// Coarse enough to keep the searches of the fixtures short, fine enough for the cuts that solve them.
constexpr float FIXTURE_GRID = 0.5f;

const fs::path FIXTURES = KERFEL_TEST_FIXTURES;

// Red planks balanced on narrow ledges, all of which must fall: one long plank, then two and three planks
// side by side at one height, so that no single cut topples two of them.
const fs::path ONE_PLANK = FIXTURES / "levels/DestroyTheShapes/50.json";
const fs::path TWO_PLANKS = FIXTURES / "levels/DestroyTheShapes/51.json";
const fs::path THREE_PLANKS = FIXTURES / "levels/DestroyTheShapes/52.json";
// The red plank cannot be cut; only a blue block can.
const fs::path STONE_PLANK = FIXTURES / "levels/DestroyTheShapes/53.json";

// `level` with its hint replaced by `hint`, in a level folder of its own beside the fixture prefabs.
fs::path WithHint(const TempDir& dir, const fs::path& level, const std::string& hint) {
    nlohmann::json tree = nlohmann::json::parse(TempDir::Read(level.string()));
    for (nlohmann::json& group : tree["children"][0]["children"]) {
        if (group["name"] == "Hint") {
            group = nlohmann::json::parse(hint);
        }
    }
    const fs::path file = dir.path() / "levels" / level.parent_path().filename() / level.filename();
    fs::create_directories(file.parent_path());
    fs::copy(FIXTURES / "prefabs", dir.path() / "prefabs");
    TempDir::Write(file.string(), tree.dump());
    return file;
}

}  // namespace

TEST(LevelSolver, FindsTheShortestSolutionAndItWinsAsTheLevelsHint) {
    const struct {
        const fs::path& level;
        size_t cuts;
    } cases[] = {{ONE_PLANK, 1}, {TWO_PLANKS, 2}, {THREE_PLANKS, 3}};
    for (const auto& c : cases) {
        const SolveResult result = LevelSolver::Solve(
            c.level, {.depth = 0, .threads = 4, .samePlace = FIXTURE_GRID, .progress = {}});
        ASSERT_EQ(result.loadError, "") << c.level;
        ASSERT_TRUE(result.Solved()) << c.level;
        EXPECT_EQ(result.solution.size(), c.cuts) << c.level;
        EXPECT_EQ(result.par, static_cast<int>(c.cuts)) << c.level;
        EXPECT_FALSE(result.ShorterThanPar()) << c.level;

        const TempDir dir;
        const LevelVerdict verdict =
            LevelVerifier::Verify(WithHint(dir, c.level, LevelSolveTool::HintNode(result.solution)));
        // Won as the level's own hint; whether it also stands other paces and a loose aim is for the
        // verifier's further rules, which the fixtures are not made to meet.
        EXPECT_TRUE(verdict.loadError.empty() && verdict.won) << c.level << ": " << verdict.loadError;
        EXPECT_EQ(verdict.cutsUsed, static_cast<int>(c.cuts)) << c.level;
    }
}

TEST(LevelSolver, ReportsNoSolutionWithinTheDepthAndShowsItsProgress) {
    std::vector<SolveProgress> reports;
    const SolveResult result = LevelSolver::Solve(
        STONE_PLANK,
        {.depth = 2, .threads = 2, .samePlace = FIXTURE_GRID, .progress = [&](const SolveProgress& progress) {
             reports.push_back(progress);
         }});
    EXPECT_EQ(result.loadError, "");
    EXPECT_FALSE(result.Solved());
    EXPECT_EQ(result.depth, 2);
    ASSERT_GT(result.candidates, 0u);
    ASSERT_EQ(reports.size(), 2 * result.candidates) << "each first cut reported once a round";
    for (size_t i = 0; i < reports.size(); ++i) {
        const size_t round = i / result.candidates;
        EXPECT_EQ(reports[i].depth, static_cast<int>(round) + 1);
        EXPECT_EQ(reports[i].done, i % result.candidates + 1);
        EXPECT_EQ(reports[i].total, result.candidates);
        EXPECT_EQ(reports[i].solutions, 0u);
    }
}

TEST(LevelSolver, FindsASolutionShorterThanParWhenThereIsOne) {
    const TempDir dir;
    nlohmann::json tree = nlohmann::json::parse(TempDir::Read(ONE_PLANK.string()));
    tree["components"][0]["totalPossibleSlice"] = 3;
    const fs::path file = dir.path() / "levels/DestroyTheShapes/50.json";
    fs::create_directories(file.parent_path());
    fs::copy(FIXTURES / "prefabs", dir.path() / "prefabs");
    TempDir::Write(file.string(), tree.dump());

    const SolveResult result =
        LevelSolver::Solve(file, {.depth = 0, .threads = 2, .samePlace = FIXTURE_GRID, .progress = {}});
    ASSERT_TRUE(result.Solved());
    EXPECT_EQ(result.solution.size(), 1u);
    EXPECT_EQ(result.par, 3);
    EXPECT_TRUE(result.ShorterThanPar());
}

// The game's rewind restores the snapshot it took as the cut was made, a frame after the solver last saw
// the scene, so the planks come back where they lay but not bit for bit: the solver must then replay.
TEST(SolverGame, TheRewindBringsThePlanksBackButNotBitForBit) {
    SolverGame game(TWO_PLANKS.parent_path().parent_path(), GameMode::DestroyTheShapes, 51);
    ASSERT_EQ(game.loadError(), "");
    const uint64_t before = game.StateHash();
    ASSERT_TRUE(game.Play({{-1.6f, 2.0f}, {-1.6f, 0.2f}}));
    EXPECT_NE(game.StateHash(), before) << "the cut plank fell";
    EXPECT_FALSE(game.Rewind());
    EXPECT_EQ(game.StateHash(), before);
    EXPECT_FALSE(game.Play({{-5.0f, 3.0f}, {-4.0f, 3.0f}})) << "a swipe through the air cuts nothing";
}

// A blue plank lies on the red one, so every upright line across the view through the red plank also cuts
// the blue one: only a cut trimmed to the red plank cuts it alone, and ending a little inside the blue one
// leaves that one whole.
TEST(CutCandidates, OfferACutThroughOneBlockOfAStack) {
    const TempDir dir;
    nlohmann::json tree = nlohmann::json::parse(TempDir::Read(ONE_PLANK.string()));
    nlohmann::json& blocks = tree["children"][0]["children"][0]["children"];
    nlohmann::json blue = blocks[0];
    blue["name"] = "Blue plank";
    blue["position"] = {0, 1.4};
    blue["components"][0]["type"] = "Blue";
    blocks.push_back(blue);
    const fs::path file = dir.path() / "levels/DestroyTheShapes/50.json";
    fs::create_directories(file.parent_path());
    fs::copy(FIXTURES / "prefabs", dir.path() / "prefabs");
    TempDir::Write(file.string(), tree.dump());

    SolverGame game(dir.path() / "levels", GameMode::DestroyTheShapes, 50);
    ASSERT_EQ(game.loadError(), "");
    const std::string bothPlanks = game.CutKey({{0.0f, 3.0f}, {0.0f, 0.0f}}, FIXTURE_GRID);
    const std::string redPlank = game.CutKey({{0.0f, 1.3f}, {0.0f, 0.0f}}, FIXTURE_GRID);
    ASSERT_NE(redPlank, "");
    ASSERT_NE(bothPlanks, redPlank);
    bool alone = false;
    for (const CutSegment& cut : game.Candidates(FIXTURE_GRID)) {
        alone = alone || game.CutKey(cut, FIXTURE_GRID) == redPlank;
    }
    EXPECT_TRUE(alone);
}

TEST(LevelSolveTool, ExitsByTheOutcomeAndNamesWhatWasWrong) {
    const TempDir run;
    const fs::path broken = run.path() / "levels/MoveTheBox/2.json";
    fs::create_directories(broken.parent_path());
    TempDir::Write(broken.string(), "{\"name\": ");
    const struct {
        std::string arguments;
        int exitCode;
        const char* out;
        const char* err;
    } cases[] = {
        {"'" + ONE_PLANK.string() + "'", 0, "solved in 1 cut (par 1", "depth 1: "},
        {"'" + STONE_PLANK.string() + "' --depth 1", LevelSolveTool::EXIT_UNSOLVED,
         "no solution within 1 cut", "0 solutions"},
        {"Nowhere 3", LevelSolveTool::EXIT_BAD_INPUT, "", "unknown mode \"Nowhere\""},
        {"MoveTheBox three", LevelSolveTool::EXIT_BAD_INPUT, "", "\"three\" is not a level number"},
        {"MoveTheBox 999", LevelSolveTool::EXIT_BAD_INPUT, "", "no level 999 in mode MoveTheBox"},
        {"'" + run.File("MoveTheBox/1.json") + "'", LevelSolveTool::EXIT_BAD_INPUT, "", "cannot read"},
        {"'" + broken.string() + "'", LevelSolveTool::EXIT_BAD_INPUT, "", "JSON"},
    };
    for (const auto& c : cases) {
        const KerfelRun solve = RunKerfel("levels solve --grid 0.5 --threads 2 " + c.arguments, run);
        EXPECT_EQ(solve.exitCode, c.exitCode) << c.arguments << "\n" << solve.err;
        EXPECT_NE(solve.out.find(c.out), std::string::npos) << c.arguments << "\n" << solve.out;
        EXPECT_NE(solve.err.find(c.err), std::string::npos) << c.arguments << "\n" << solve.err;
    }
}
