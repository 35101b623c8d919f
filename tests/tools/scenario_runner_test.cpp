/*
 * Plays short scripts in headless runs of the built program and judges each by its exit code and
 * captured output. The `expect` lines do their checking inside the running game, so exit code 0
 * means the script held, while a failed or impossible line gives 1 and a message on the error
 * stream. A scenario keeps one profile for all its runs, so a later run starts from whatever an
 * earlier one saved.
 */
#include <gtest/gtest.h>

#include "tests/support/run_kerfel.h"
#include "tests/support/temp_dir.h"

namespace {

// `dir` has to come before `profile`, which is built from it during initialisation.
struct Scenario {
    TempDir dir;
    std::string profile = dir.File("profile.db");

    // Each call overwrites the same script.txt and then plays it with a fixed seed, so that runs
    // are repeatable. `extra` is glued to the end of the arguments and needs its own leading
    // space, as in " --verbose".
    KerfelRun Run(const std::string& script, const std::string& extra = "") {
        const std::string file = dir.File("script.txt");
        TempDir::Write(file, script);
        return RunKerfel("--headless --profile '" + profile + "' --seed 4 --script '" + file + "'" + extra,
                         dir);
    }
};

TEST(ScenarioRunner, AFreshPlayerWinsTheFirstLevelWithItsHint) {
    Scenario s;
    // The entry of level 2 is checked before and after the solve: `(absent)` stands for a key that
    // is not stored, and winning level 1 is what creates it.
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
expect screen HUD
key back
wait 2
expect level 2
)");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The single `print` line accounts for the whole output; expectations that hold print nothing.
    EXPECT_EQ(run.out, "3\n") << "`next` leaves the result panel as its button does, off the back-key stack";
    // A second process does the reading, so the value must have reached the file and not just the
    // memory of the first run.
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

    // This error comes from the option and not from the script, so the message has no line number
    // to show.
    const KerfelRun noLevel = s.Run("print level\n", " --level Nowhere:3");
    EXPECT_EQ(noLevel.exitCode, 1);
    EXPECT_NE(noLevel.err.find("no level 3 in mode \"Nowhere\""), std::string::npos) << noLevel.err;
}

TEST(ScenarioRunner, APressAndADragCutOnlyOnTheRelease) {
    Scenario s;
    // The pointer goes straight down at x -0.55, from y 1.7 through 0.9 to 0.3. The optional third
    // number of `drag` is its time in seconds. The count must still be 0 after both drags and
    // become 1 with the release.
    const KerfelRun run = s.Run(R"(press -0.55 1.7
drag -0.55 0.9
drag -0.55 0.3 0.1
expect cuts 0
release
expect cuts 1
)");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// Closing the level list with the back key hands the key back: the mode list then offers to quit and a
// panel opened over it closes with the key.
TEST(ScenarioRunner, TheBackKeyKeepsWorkingAfterItClosedTheLevelList) {
    Scenario s;
    // The unlocked levels have to be in the profile before the game starts, so a failure here ends
    // the test at once.
    ASSERT_EQ(
        RunKerfel("profile set --profile '" + s.profile + "' TotalUnlockedLevel_MoveTheBox --int 3", s.dir)
            .exitCode,
        0);
    // `expect screen` names the open panels from the top down: "Settings, Mode List" is the
    // settings panel over the mode list.
    const KerfelRun run = s.Run(R"(wait 1
expect screen "Reward, Mode List"
key back
wait 1
key back
wait 1
expect screen "Mode List"
click MoveTheBox Levels
wait 1
expect screen "Level List"
key back
wait 1
expect screen "Mode List"
click Settings
wait 1
expect screen "Settings, Mode List"
key back
wait 1
expect screen "Mode List"
key back
wait 1
expect screen "Exit, Mode List"
)");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// Each of these once did nothing and ended with exit code 0.
TEST(ScenarioRunner, ALineItCannotCarryOutStopsTheRun) {
    Scenario s;
    // The first two lines break the limit on durations, 3600 seconds. The other two are well
    // formed and can fail only against the game: one names a level without a file, the other asks
    // to go on while no result is showing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1e12\n", "line 1: SECONDS must be between 0 and 3600"},
        {"swipe -1 2 1 2 1e12\n", "line 1: SECONDS must be between 0 and 3600"},
        {"start MoveTheBox 17\n", "line 1: level 17 of MoveTheBox has no level file"},
        {"expect level 1\nnext\n", "line 2: no level result is shown to go on from"},
    };
    for (const auto& [script, message] : cases) {
        const KerfelRun run = s.Run(script);
        EXPECT_EQ(run.exitCode, 1) << script;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // Run() would write a script file of its own, so the command is put together here with the
    // folder given as the script.
    const KerfelRun folder =
        RunKerfel("--headless --profile '" + s.profile + "' --script '" + s.dir.path().string() + "'", s.dir);
    EXPECT_EQ(folder.exitCode, 1);
    EXPECT_NE(folder.err.find("it is a folder"), std::string::npos) << folder.err;

    // The carriage return must not count as part of the value, or the mode would be compared with
    // "MoveTheBox" plus an extra character.
    const KerfelRun windows = s.Run("expect level 1\r\nexpect mode MoveTheBox\r\n");
    EXPECT_EQ(windows.exitCode, 0) << windows.err;
}

// The game's trace of its flow is for developers; a plain run prints only what went wrong.
TEST(ScenarioRunner, PrintsTheDebugLinesOnlyWhenVerbose) {
    Scenario s;
    const KerfelRun plain = s.Run("expect level 1\nkey back\nwait 2\n");
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    for (const char* line : {"SETTINg uP GAME", "LOG LEVEL :", "TIME SCALE =1", "HIDING Game"}) {
        EXPECT_EQ(plain.err.find(line), std::string::npos) << plain.err;
    }
    // The script is the same as in the plain run, so that the flag is the difference being tested.
    const KerfelRun verbose = s.Run("expect level 1\nkey back\nwait 2\n", " --verbose");
    for (const char* line : {"SETTINg uP GAME", "TIME SCALE =1"}) {
        EXPECT_NE(verbose.err.find(line), std::string::npos) << verbose.err;
    }
}

TEST(ScenarioRunner, StartsTheLevelItIsGiven) {
    Scenario s;
    // The profile is fresh, so the option has to open level 3 without any earlier level having
    // been won.
    const KerfelRun run = s.Run("expect level 3\nexpect mode CollectAllStar\n", " --level CollectAllStar:3");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// The scripted first session in the repository plays through from a fresh profile.
TEST(ScenarioRunner, TheFirstSessionScriptPlaysThrough) {
    TempDir dir;
    // The fixtures macro is a folder path, and the scenarios folder lies beside it, hence the step
    // up. The script is played from there and not copied into the temporary folder.
    const std::string script = std::string(KERFEL_TEST_FIXTURES) + "/../scenarios/first_session.txt";
    const KerfelRun run = RunKerfel(
        "--headless --profile '" + dir.File("profile.db") + "' --seed 1 --script '" + script + "'", dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
