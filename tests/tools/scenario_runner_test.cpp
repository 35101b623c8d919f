#include <gtest/gtest.h>

#include "tests/support/run_kerfel.h"
#include "tests/support/temp_dir.h"

namespace {

struct Scenario {
    TempDir dir;
    std::string profile = dir.File("profile.db");

    KerfelRun Run(const std::string& script, const std::string& extra = "") {
        const std::string file = dir.File("script.txt");
        TempDir::Write(file, script);
        return RunKerfel("--headless --profile '" + profile + "' --seed 4 --script '" + file + "'" + extra,
                         dir);
    }
};

TEST(ScenarioRunner, AFreshPlayerWinsTheFirstLevelWithItsHint) {
    Scenario s;
    const KerfelRun run = s.Run(R"(expect level 1
expect mode MoveTheBox
expect store LEVEL_2_MoveTheBox_STATS (absent)
solve
wait 6
expect won true
expect stars 3
expect cuts 1
expect store LEVEL_1_MoveTheBox_STATS 1101
expect store LEVEL_2_MoveTheBox_STATS 1000
expect coins 15
print store TotalStar
next
wait 1
expect level 2
)");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "3\n");
    EXPECT_EQ(RunKerfel("profile get --profile '" + s.profile + "' TotalUnlockedLevel_MoveTheBox", s.dir).out,
              "2\n")
        << "the profile is saved when the script ends";
}

// The interface is reached by name: what is shown, what a label says, the buttons.
TEST(ScenarioRunner, FindsInterfaceElementsByName) {
    Scenario s;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"expect visible HUD\nexpect visible Crown\n",
         "line 2: expected \"Crown\" to be visible, but it is hidden"},
        {"expect text HUD \"LEVEL 1\"\n", "line 1: \"HUD\" shows no text"},
        {"expect visible Nowhere\n", "line 1: no element \"Nowhere\""},
        {"click Nothing\n", "line 1: no button \"Nothing\""},
    };
    for (const auto& [script, message] : cases) {
        const KerfelRun run = s.Run(script);
        EXPECT_EQ(run.exitCode, 1) << script;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

TEST(ScenarioRunner, AFailedExpectationOrABadLineStopsWithItsLine) {
    Scenario s;
    const KerfelRun failed = s.Run("expect level 1\nexpect level 7\nexpect level 1\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.err.find("line 2: expected level to be 7, but it is 1"), std::string::npos)
        << failed.err;

    const KerfelRun bad = s.Run("wait 1\nfly away\n");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("line 2: unknown command \"fly\""), std::string::npos) << bad.err;

    const KerfelRun noLevel = s.Run("print level\n", " --level Nowhere:3");
    EXPECT_EQ(noLevel.exitCode, 1);
    EXPECT_NE(noLevel.err.find("no level 3 in mode \"Nowhere\""), std::string::npos) << noLevel.err;
}

TEST(ScenarioRunner, APressAndADragCutOnlyOnTheRelease) {
    Scenario s;
    const KerfelRun run = s.Run(R"(press -0.55 1.7
drag -0.55 0.9
drag -0.55 0.3 0.1
expect cuts 0
release
expect cuts 1
)");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST(ScenarioRunner, StartsTheLevelItIsGiven) {
    Scenario s;
    const KerfelRun run = s.Run("expect level 3\nexpect mode CollectAllStar\n", " --level CollectAllStar:3");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The scripted first session in the repository plays through from a fresh profile.
TEST(ScenarioRunner, TheFirstSessionScriptPlaysThrough) {
    TempDir dir;
    const std::string script = std::string(KERFEL_TEST_FIXTURES) + "/../scenarios/first_session.txt";
    const KerfelRun run = RunKerfel(
        "--headless --profile '" + dir.File("profile.db") + "' --seed 1 --script '" + script + "'", dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
