/*
 * Runs the built program as a child process on a throwaway profile and checks its exit codes, its
 * printed text and the files it leaves on disk. The fixture's two helpers compose each run: one
 * passes the test's temporary folder along, the other adds the quoted profile path to the
 * arguments. Values travel from one run to the next through the profile file, so the order of set
 * and get calls within a test matters. Tests that need a profile with content first store a value
 * with a run of their own.
 */
#include "tools/profile_tool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/sqlite_database.h"
#include "tests/support/run_kerfel.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the built `kerfel` program on a profile of its own.
class ProfileToolTest : public ::testing::Test {
protected:
    // `environment` is written like the front of a shell command: either plain assignments or an
    // `env -u NAME` call that removes a variable.
    KerfelRun Kerfel(const std::string& arguments, const std::string& environment = "") {
        return RunKerfel(arguments, dir, environment);
    }

    // The leading space lets this be appended straight to a command, and the single quotes keep a
    // path with spaces as one argument.
    std::string Profile() const { return " --profile '" + path + "'"; }

    // Must stay declared before `path`: members are initialised in declaration order, and `path`
    // asks this folder for its file name.
    TempDir dir;
    std::string path = dir.File("profile.db");
};

TEST_F(ProfileToolTest, SetValuesReadBackThroughGetAndDump) {
    EXPECT_EQ(Kerfel("profile set Coin --int 5" + Profile()).exitCode, 0);
    EXPECT_EQ(Kerfel("profile set Total_Time --float 0.1" + Profile()).exitCode, 0);
    EXPECT_EQ(Kerfel("profile set Name --text 'two words'" + Profile()).exitCode, 0);

    EXPECT_EQ(Kerfel("profile get Coin" + Profile()).out, "5\n");
    EXPECT_EQ(Kerfel("profile get Total_Time" + Profile()).out, "0.1\n");
    EXPECT_EQ(Kerfel("profile get Name" + Profile()).out, "two words\n");
    const KerfelRun dump = Kerfel("profile dump" + Profile());
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
    // Keys come out sorted by name, not in the order they were set: Name was stored last but
    // stands between Coin and Total_Time. The float has to print as 0.1, without extra digits from
    // its binary form.
    EXPECT_EQ(dump.out, R"({"Coin":{"type":"int","value":5},"Name":{"type":"text","value":"two words"},)"
                        R"("Total_Time":{"type":"float","value":0.1}})"
                        "\n");
}

TEST_F(ProfileToolTest, GetOfAnAbsentKeyPrintsNothingAndExitsOne) {
    // The profile has to exist first, or the run would end with the store failure code instead of
    // the one for an absent key.
    ASSERT_EQ(Kerfel("profile set Coin --int 5" + Profile()).exitCode, 0);
    const KerfelRun absent = Kerfel("profile get TotalHint" + Profile());
    EXPECT_EQ(absent.exitCode, ProfileTool::EXIT_KEY_ABSENT);
    EXPECT_EQ(absent.out, "");
    EXPECT_EQ(absent.err, "");
}

TEST_F(ProfileToolTest, FileThatIsNotAProfileIsNamedAndLeftUntouched) {
    const std::string garbage = "not a profile at all\n";
    TempDir::Write(path, garbage);
    // Two reading commands and a writing one meet the same file, and its bytes are compared after
    // each, so the command that damaged it is the one reported.
    for (const std::string command : {"profile dump", "profile get Coin", "profile set Coin --int 1"}) {
        SCOPED_TRACE(command);
        const KerfelRun refused = Kerfel(command + Profile());
        EXPECT_EQ(refused.exitCode, ProfileTool::EXIT_STORE_FAILED);
        EXPECT_EQ(refused.out, "");
        EXPECT_NE(refused.err.find(path), std::string::npos) << refused.err;
        EXPECT_EQ(TempDir::Read(path), garbage);
    }
    // Nothing beside it either: no copy set aside, no journal; only the captured error output.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST_F(ProfileToolTest, ReadingAMissingProfileFailsWithoutCreatingIt) {
    for (const std::string command : {"profile dump", "profile get Coin"}) {
        SCOPED_TRACE(command);
        const KerfelRun missing = Kerfel(command + Profile());
        EXPECT_EQ(missing.exitCode, ProfileTool::EXIT_STORE_FAILED);
        EXPECT_NE(missing.err.find(path), std::string::npos) << missing.err;
    }
    // Reading differs from `profile set` here, which makes the file when there is none.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProfileToolTest, SetTakesExactlyOneValue) {
    EXPECT_NE(Kerfel("profile set Coin" + Profile()).exitCode, 0);
    EXPECT_NE(Kerfel("profile set Coin --int 1 --text one" + Profile()).exitCode, 0);
    // 99999999999 is past 2147483647, the top of a 32-bit int, so the number must be refused and
    // not wrapped or clamped.
    EXPECT_NE(Kerfel("profile set Coin --int 99999999999" + Profile()).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ProfileToolTest, WhereNamesTheVersionAndTheProfileInUse) {
    const std::string home = dir.path().string();
    struct Case {
        std::string environment;
        std::string profile;
    };
    // An absolute XDG_DATA_HOME wins; when it is unset or relative the path falls back to
    // .local/share under HOME; with neither variable the profile sits in the working directory.
    const Case cases[] = {
        {"XDG_DATA_HOME='" + home + "/data' HOME='" + home + "'", home + "/data/Kerfel/profile.db"},
        {"env -u XDG_DATA_HOME HOME='" + home + "'", home + "/.local/share/Kerfel/profile.db"},
        {"XDG_DATA_HOME=relative HOME='" + home + "'", home + "/.local/share/Kerfel/profile.db"},
        {"env -u XDG_DATA_HOME -u HOME", "./profile.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const KerfelRun shown = Kerfel("profile where", c.environment);
        EXPECT_EQ(shown.exitCode, 0);
        // KERFEL_VERSION has to be a string literal, because it is joined to its neighbours at
        // compile time.
        EXPECT_EQ(shown.out, "Kerfel " KERFEL_VERSION "\nProfile: " + c.profile + "\n");
    }
}

}  // namespace

namespace {

TEST_F(ProfileToolTest, AnEmptyPathOrAFolderIsRefusedBeforeAnyProfileIsTouched) {
    const std::string folder = dir.File("Saves");
    std::filesystem::create_directory(folder);
    TempDir::Write(folder + "/photo.png", "the user's own file");
    // HOME points at the test's folder, so a run that fell back on the player's own profile would show.
    const std::string home = "HOME='" + dir.path().string() + "' XDG_DATA_HOME=";
    // Both ways into the program are covered, the `profile` commands and a headless run. No test
    // step creates none.txt, so the complaint about the profile has to appear although the script
    // is missing too.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"profile dump --profile ''", "the profile path is empty"},
        {"profile set Coin --int 3 --profile ''", "the profile path is empty"},
        {"--headless --script none.txt --profile ''", "the profile path is empty"},
        {"profile get Coin --profile '" + folder + "'", folder + " is a folder, not a profile file"},
        {"--headless --script none.txt --profile '" + folder + "'",
         folder + " is a folder, not a profile file"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(arguments);
        const KerfelRun run = Kerfel(arguments, home);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File(".local")));
    EXPECT_EQ(TempDir::Read(folder + "/photo.png"), "the user's own file");
    // One entry means the photo alone: no database or side file was made inside the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(ProfileToolTest, SetThatCannotSaveExitsNonZeroAndReadingLeavesNoFilesBeside) {
    ASSERT_EQ(Kerfel("profile set Coin --int 5" + Profile()).exitCode, 0);
    EXPECT_EQ(Kerfel("profile dump" + Profile()).exitCode, 0);
    EXPECT_EQ(Kerfel("profile get Coin" + Profile()).out, "5\n");
    // SQLite keeps these two side files next to a database in WAL mode; none may remain once the
    // commands have ended.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(path + "-shm"));
    {
        // This second connection lives in its own block, so its lock is gone before the last read
        // below.
        SqliteDatabase other(path, SqliteDatabase::Mode::ReadWrite);
        other.Exec("PRAGMA locking_mode=EXCLUSIVE");
        // BEGIN EXCLUSIVE takes the write lock at once rather than at the first write, so it is
        // already held when the child process starts.
        other.Exec("BEGIN EXCLUSIVE");
        const KerfelRun locked = Kerfel("profile set Coin --int 9" + Profile());
        EXPECT_EQ(locked.exitCode, ProfileTool::EXIT_STORE_FAILED);
        EXPECT_NE(locked.err.find("database is locked"), std::string::npos) << locked.err;
    }
    // Still 5 and not 9: the refused write left the stored value alone.
    EXPECT_EQ(Kerfel("profile get Coin" + Profile()).out, "5\n");
}

}  // namespace
