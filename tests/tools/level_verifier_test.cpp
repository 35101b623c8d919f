#include "tools/level_verifier.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/data_folder.h"
#include "tests/support/run_kerfel.h"
#include "tests/support/temp_dir.h"
#include "tools/level_verify_tool.h"

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = KERFEL_TEST_FIXTURES;

// A level folder of its own with the fixture prefabs, so levels can be written as the generator finds them.
struct LevelFolder {
    TempDir dir;

    LevelFolder() { fs::copy(FIXTURES / "prefabs", dir.path() / "prefabs"); }

    fs::path Write(const std::string& name, const std::string& bytes) const {
        const fs::path file = dir.path() / "levels" / name;
        fs::create_directories(file.parent_path());
        TempDir::Write(file.string(), bytes);
        return file;
    }

    // The fixture box level with a hint: one cut down through the plank that holds the box over its zone.
    fs::path SolvedBoxLevel() const {
        nlohmann::json level =
            nlohmann::json::parse(TempDir::Read((FIXTURES / "levels/MoveTheBox/44.json").string()));
        for (nlohmann::json& group : level["children"][0]["children"]) {
            if (group["name"] == "Hint") {
                group["components"] = {{{"component", "Hint"}, {"hintTimer", {1}}}};
                group["children"] = {{{"name", "Down"},
                                      {"children",
                                       {{{"name", "A"}, {"position", {0.02, 3.5}}},
                                        {{"name", "B"}, {"position", {0.02, 2.4}}}}}}};
            }
        }
        return Write("MoveTheBox/44.json", level.dump());
    }
};

// A copy of the game's data folder whose only level is one fixture level, with the fixture prefabs: the game
// program reads it through KERFEL_DATA_DIR, the verifier from the level's path.
struct DataFolderWithLevel {
    TempDir folder;
    fs::path level;

    explicit DataFolderWithLevel(const std::string& name) : level(folder.path() / "levels" / name) {
        for (const auto& entry : fs::directory_iterator(DataFolder())) {
            if (const fs::path kept = entry.path().filename(); kept != "levels" && kept != "prefabs") {
                fs::create_symlink(entry.path(), folder.path() / kept);
            }
        }
        fs::copy(FIXTURES / "prefabs", folder.path() / "prefabs");
        fs::create_directories(level.parent_path());
        fs::copy_file(FIXTURES / "levels" / name, level);
    }
};

TEST(LevelVerifier, PlaysTheHintAndReportsTheWinWithCutsAgainstPar) {
    LevelFolder folder;
    const fs::path level = folder.SolvedBoxLevel();
    const LevelVerdict verdict = LevelVerifier::Verify(level);
    EXPECT_EQ(verdict.loadError, "");
    EXPECT_TRUE(verdict.won);
    EXPECT_EQ(verdict.cutsUsed, 1);
    EXPECT_EQ(verdict.par, 1);
    // The swipe ends past the first pause; the box falls, rests in its zone and is counted well after that.
    EXPECT_GT(verdict.secondsToWin, 1.5);
    EXPECT_LT(verdict.secondsToWin, LevelVerifier::CUT_INTERVAL + LevelVerifier::WIN_WINDOW);

    const LevelVerdict slower = LevelVerifier::Verify(level, 2.0);
    EXPECT_TRUE(slower.won);
    EXPECT_GT(slower.secondsToWin, verdict.secondsToWin + 1.0) << "a slower player cuts, and wins, later";
}

// The fixture's block stands out at x = 6 on a shelf too narrow for its halves. Cut, they fall beside the
// level, where only a collector as wide as the game's takes them in; a scene with walls at ±4 and a 9-wide
// floor would never see the level won.
TEST(LevelVerifier, JudgesALevelAsTheGameDoesWhereOnlyTheGamesCollectorReaches) {
    const DataFolderWithLevel data("DestroyTheShapes/45.json");
    const TempDir run;
    TempDir::Write(run.File("play.txt"),
                   "start DestroyTheShapes 45\nswipe 6 1.2 6 -0.2\nwait 5\nprint won\n");
    const KerfelRun game = RunKerfel(
        "--headless --profile '" + run.File("profile.db") + "' --script '" + run.File("play.txt") + "'", run,
        "KERFEL_DATA_DIR='" + data.folder.path().string() + "'");
    ASSERT_EQ(game.exitCode, 0) << game.err;
    EXPECT_EQ(game.out, "true\n");

    const LevelVerdict verdict = LevelVerifier::Verify(data.level);
    EXPECT_EQ(verdict.loadError, "");
    EXPECT_TRUE(verdict.won);
    EXPECT_EQ(verdict.cutsUsed, 1);
}

TEST(LevelVerifier, AHintThatCutsButDoesNotSolveIsNotWon) {
    // Both cuts of the fixture's hint cut blocks, but the level has no star box to deliver.
    const LevelVerdict verdict = LevelVerifier::Verify(FIXTURES / "levels/MoveTheBox/30.json");
    EXPECT_EQ(verdict.loadError, "");
    EXPECT_FALSE(verdict.won);
    EXPECT_EQ(verdict.secondsToWin, 0.0);
    EXPECT_EQ(verdict.cutsUsed, 2);
    EXPECT_EQ(verdict.par, 2);
    EXPECT_FALSE(verdict.Passed());
}

TEST(LevelVerifier, ReportsWhyALevelCannotBeLoaded) {
    LevelFolder folder;
    const struct {
        const char* name;
        const char* bytes;
        const char* error;
    } cases[] = {
        {"MoveTheBox/2.json", "{\"name\": ", "not valid JSON"},
        {"MoveTheBox/3.json", "{\"name\": \"Level_Move_3\", \"children\": [{\"name\": \"Map\"}]}",
         "no level rule"},
        {"MoveTheBox/first.json", "{}", "level number"},
        {"MoveTheBox/999.json", "{}", "no level 999 in mode MoveTheBox"},
        {"Nowhere/1.json", "{}", "game mode"},
    };
    for (const auto& c : cases) {
        const LevelVerdict verdict = LevelVerifier::Verify(folder.Write(c.name, c.bytes));
        EXPECT_NE(verdict.loadError.find(c.error), std::string::npos) << c.name << ": " << verdict.loadError;
        EXPECT_FALSE(verdict.won) << c.name;
    }
    EXPECT_NE(LevelVerifier::Verify(folder.dir.path() / "levels/MoveTheBox/9.json").loadError, "");
    // A well-made file of a mode the game only announces as coming soon.
    const fs::path timed =
        folder.Write("TimeLimit/1.json", TempDir::Read((FIXTURES / "levels/MoveTheBox/1.json").string()));
    EXPECT_EQ(LevelVerifier::Verify(timed).loadError, "the game does not start this level");
}

bool HasFault(const LevelVerdict& verdict, const std::string& rule, const std::string& words) {
    for (const std::string& fault : verdict.faults) {
        if (fault.starts_with(rule + ": ") && fault.find(words) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Faults(const LevelVerdict& verdict) {
    std::string all;
    for (const std::string& fault : verdict.faults) {
        all += "\n  " + fault;
    }
    return all;
}

TEST(LevelVerifier, ALevelThatHoldsUpToEveryPlayerPasses) {
    LevelFolder folder;
    const LevelVerdict verdict = LevelVerifier::Verify(folder.SolvedBoxLevel());
    EXPECT_TRUE(verdict.Passed()) << Faults(verdict);
}

// Each fixture breaks one rule and is otherwise sound, so the verifier must name that rule and no other.
TEST(LevelVerifier, NamesTheRuleEachBrokenLevelBreaks) {
    const struct {
        const char* file;
        const char* rule;
        const char* words;
    } cases[] = {
        {"MoveTheBox/40.json", LevelVerifier::IDLE, "won after"},
        {"MoveTheBox/41.json", LevelVerifier::STILL, "Slice-able Objects/Loose moves"},
        {"MoveTheBox/42.json", LevelVerifier::VIEW,
         "Corner reaches 0.13 m past the right edge of 1:2 screens"},
        {"MoveTheBox/43.json", LevelVerifier::AIM, "both ends of every cut moved 0.05 m"},
        // Won at a person's usual pace, lost when each cut follows the last after only 0.3 s.
        {"DestroyTheShapes/7.json", LevelVerifier::TIMING, "pauses of 0.3 s between cuts"},
    };
    for (const auto& c : cases) {
        const LevelVerdict verdict = LevelVerifier::Verify(FIXTURES / "levels" / c.file);
        EXPECT_EQ(verdict.loadError, "") << c.file;
        EXPECT_TRUE(HasFault(verdict, c.rule, c.words)) << c.file << Faults(verdict);
        EXPECT_FALSE(verdict.Passed()) << c.file;
        for (const std::string& fault : verdict.faults) {
            EXPECT_TRUE(fault.starts_with(std::string(c.rule) + ": ")) << c.file << Faults(verdict);
        }
    }
}

// A level is the same puzzle as another when its objects stand where the other's do, or mirrored; a block
// half a metre away makes another puzzle.
TEST(LevelVerifier, TheCommandNamesBothLevelsOfARepeatedOrMirroredLayout) {
    LevelFolder folder;
    nlohmann::json level = nlohmann::json::parse(TempDir::Read(folder.SolvedBoxLevel().string()));
    const auto withBlockAt = [&](double x, const std::string& name) {
        nlohmann::json copy = level;
        for (nlohmann::json& group : copy["children"][0]["children"]) {
            if (group["name"] == "Slice-able Objects") {
                group["children"].push_back(
                    {{"prefab", "Block"},
                     {"name", "Step"},
                     {"position", {x, 0.2}},
                     {"components", {{{"component", "BoxCollider2D"}, {"size", {0.6, 0.4}}}}}});
            }
        }
        return folder.Write(name, copy.dump());
    };
    const fs::path left = withBlockAt(-1.5, "MoveTheBox/5.json");
    const fs::path mirrored = withBlockAt(1.52, "MoveTheBox/6.json");
    const fs::path moved = withBlockAt(-1.0, "MoveTheBox/7.json");
    std::ostringstream out;
    std::ostringstream err;
    LevelVerifyTool tool(out, err);
    EXPECT_EQ(tool.Verify({left, mirrored, moved}, 2), LevelVerifyTool::EXIT_FAILED);
    const std::string report = out.str();
    EXPECT_NE(
        report.find("MoveTheBox/6.json  layout: the same objects at the same places as MoveTheBox/5.json"),
        std::string::npos)
        << report;
    EXPECT_EQ(report.find("MoveTheBox/7.json  layout"), std::string::npos) << report;
    EXPECT_NE(report.find("3 levels, 2 passed, 1 failed"), std::string::npos) << report;
}

TEST(LevelVerifier, TheCommandPrintsALinePerLevelAndFailsWhenAnyLevelFails) {
    LevelFolder folder;
    const fs::path solved = folder.SolvedBoxLevel();
    const fs::path broken = folder.Write("MoveTheBox/2.json", "[");
    std::ostringstream out;
    std::ostringstream err;
    LevelVerifyTool tool(out, err);
    EXPECT_EQ(tool.Verify({solved, broken}, 2), LevelVerifyTool::EXIT_FAILED);
    const std::string report = out.str();
    EXPECT_NE(report.find("MoveTheBox/44.json  won     cuts 1/1  "), std::string::npos) << report;
    EXPECT_NE(report.find("MoveTheBox/2.json  LOAD ERROR"), std::string::npos) << report;
    EXPECT_NE(report.find("2 levels, 1 passed, 1 failed"), std::string::npos) << report;
    EXPECT_NE(err.str().find("2.json: not valid JSON"), std::string::npos) << err.str();
    EXPECT_EQ(tool.Verify({solved}, 1), 0);
}

// The game's own levels: every one is won by its hint within its par of cuts, and breaks none of the rules. A
// player stops cutting once the level is won, which at a person's pace may come before the hint's last cut.
TEST(LevelVerifier, EveryContentLevelIsSolvedByItsHintWithinPar) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder() / "levels")) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    ASSERT_FALSE(files.empty());
    std::mutex results;
    std::vector<std::pair<fs::path, LevelVerdict>> verdicts;
    std::vector<std::thread> workers;
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (size_t i = t; i < files.size(); i += threads) {
                LevelVerdict verdict = LevelVerifier::Verify(files[i]);
                const std::lock_guard lock(results);
                verdicts.emplace_back(files[i], std::move(verdict));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    for (const auto& [file, verdict] : verdicts) {
        EXPECT_EQ(verdict.loadError, "") << file;
        EXPECT_TRUE(verdict.won) << file;
        EXPECT_TRUE(verdict.faults.empty()) << file << Faults(verdict);
        EXPECT_LE(verdict.cutsUsed, verdict.par) << file;
    }
}

}  // namespace
