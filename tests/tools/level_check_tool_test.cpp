/*
 * Checks the tool that judges level files, both in-process and through the built program. Most
 * tests write levels into a temporary data folder, run the tool on them, and compare its exit
 * code, the summary on the output stream and the lines on the error stream, where each failed file
 * takes one line. Run without files, the tool goes through the whole data folder and also compares
 * it with the catalogue of levels. The fixture points KERFEL_DATA_DIR at its own folder, so the
 * tests share no levels with the game or with each other.
 */
#include "tools/level_check_tool.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_kerfel.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURES = KERFEL_TEST_FIXTURES;
// The one level known to pass. Other tests copy it, place it among broken files, or damage it byte
// by byte.
const fs::path GOOD_LEVEL = FIXTURES / "levels" / "MoveTheBox" / "1.json";

// A newline at the end gives no extra empty entry: "a\nb\n" yields two lines, so the count equals
// the number of messages printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Points the data folder somewhere else for one test, so the game's own content never changes a verdict.
class DataFolderOverride {
public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change.
    explicit DataFolderOverride(const fs::path& folder) {
        if (const char* previous = getenv("KERFEL_DATA_DIR")) {
            previous_ = previous;
        }
        setenv("KERFEL_DATA_DIR", folder.c_str(), 1);
    }
    ~DataFolderOverride() {
        // Empty text stands for "was not set", so in that case the variable is removed again
        // instead of being set to nothing.
        if (previous_.empty()) {
            unsetenv("KERFEL_DATA_DIR");
        } else {
            setenv("KERFEL_DATA_DIR", previous_.c_str(), 1);
        }
    }

private:
    std::string previous_;
};

// Runs the check in-process against a data folder of its own: <dir>/levels and <dir>/prefabs.
class LevelCheckToolTest : public ::testing::Test {
protected:
    // The prefabs are copied so that tests can add broken ones or delete the folder without
    // touching the fixtures. The members are built before this body runs, so the data folder
    // setting already points here while the folder is still empty.
    LevelCheckToolTest() {
        fs::create_directories(dir.path() / "levels");
        fs::copy(FIXTURES / "prefabs", dir.path() / "prefabs");
    }

    // The name may contain a folder, such as "MoveTheBox/1.json", which is created when needed.
    // The returned path is the one the tool prints in front of its message, so tests can compare
    // against it.
    std::string Level(const std::string& name, const std::string& bytes) {
        const fs::path file = dir.path() / "levels" / name;
        fs::create_directories(file.parent_path());
        TempDir::Write(file.string(), bytes);
        return file.string();
    }

    // Clears both streams first, so that after each call they hold the text of that run alone.
    // With no prefab folder the tool looks for one itself, and with no files it checks the whole
    // data folder.
    int Check(const std::vector<fs::path>& files, const fs::path& prefabs = {}) {
        out.str("");
        err.str("");
        return tool.Check(files, prefabs);
    }

    // The order of these members matters. The folder must exist before the override takes its
    // path, and the streams before the tool that writes to them. Destruction runs backwards, so
    // the environment is restored before the folder is deleted.
    TempDir dir;
    DataFolderOverride data{dir.path()};
    std::ostringstream out;
    std::ostringstream err;
    LevelCheckTool tool{out, err};
};

// The level lies at levels/MoveTheBox/1.json, and its prefabs are found next to the "levels"
// folder, not next to the file.
TEST_F(LevelCheckToolTest, PlayableLevelPassesWithItsPrefabsFoundBesideTheLevelsFolder) {
    EXPECT_EQ(Check({GOOD_LEVEL}), 0);
    EXPECT_EQ(out.str(), "1 files, 0 failed\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(LevelCheckTool::PrefabFolderFor(GOOD_LEVEL), FIXTURES / "prefabs");
}

// A level file's content and a piece of the message it must cause; the piece may leave out the
// start or the end.
struct RangeCase {
    std::string bytes;
    std::string problem;
};

// A level of one block "B" whose components are given.
std::string BlockLevel(const std::string& components) {
    // The given text is pasted into a JSON list, so it must be one or more objects separated by
    // commas. The rest is a complete layout with a rule, a template and both groups, so a problem
    // found can only come from the pasted components.
    return R"({"name": "L", "components": [{"component": "LevelMap_Mode3"}], "children": [{"name": "Map",
        "children": [{"name": "Slice-able Objects", "children": [{"prefab": "Block", "name": "B",
        "components": [)" +
           components + R"(]}]}, {"name": "StarBox"}]}]})";
}

// The comma goes before each block except the first, as JSON allows none at the end of a list.
// Blocks(2) lists two prefab blocks in the same complete layout as BlockLevel.
std::string Blocks(int count) {
    std::string blocks;
    for (int i = 0; i < count; ++i) {
        blocks += std::string(i == 0 ? "" : ", ") + R"({"prefab": "Block"})";
    }
    return R"({"name": "L", "components": [{"component": "LevelMap_Mode3"}], "children": [{"name": "Map",
        "children": [{"name": "Slice-able Objects", "children": [)" +
           blocks + R"(]}, {"name": "StarBox"}]}]})";
}

// Values that Box2D would abort on, numbers no member of an enumeration has, blocks the slicer cannot cut and
// levels too large to play: each refused with the node and the field.
const std::vector<RangeCase>& RangeCases() {
    // Each case breaks one limit. The circle of radius 0.5 is well within the size limit and is
    // refused because the block counts as cuttable; LevelsWithinTheLimitsPass uses the same circle
    // with isCutable off. The last two cases are about quantity: 301 bodies are one too many, and
    // 200001 child nodes go far past the limit of 10000.
    static const std::vector<RangeCase> cases = {
        {BlockLevel(R"({"component": "BoxCollider2D", "offset": [10000, 0]})"),
         "L/Map/Slice-able Objects/B: BoxCollider2D.offset: must lie within 100 m of the node"},
        {BlockLevel(R"({"component": "BoxCollider2D", "size": [1000, 1]})"),
         "B: BoxCollider2D.size: must be at most 100 m"},
        {BlockLevel(R"({"component": "PolygonCollider2D", "paths": [[[10000, 0], [10001, 0], [10000, 1]]]})"),
         "B: PolygonCollider2D.paths[0]: must lie within 100 m of the node"},
        {BlockLevel(R"({"component": "CircleCollider2D", "radius": 500})"),
         "B: CircleCollider2D.radius: must be at most 100 m"},
        {BlockLevel(R"({"component": "EdgeCollider2D", "points": [[0, 0], [0, 5000]]})"),
         "B: EdgeCollider2D.points: must lie within 100 m"},
        {BlockLevel(R"({"component": "BoxCollider2D", "density": 1e9})"),
         "B: BoxCollider2D.density: must be 0 to"},
        {BlockLevel(R"({"component": "Rigidbody2D", "mass": 1e9})"),
         "B: Rigidbody2D.mass: must be positive and at most 1000000 kg"},
        {R"({"name": "L", "children": [{"name": "Far", "position": [1e5, 0]}]})",
         "L/Far: position: must be within 1000 m"},
        {R"({"name": "L", "children": [{"name": "Big", "scale": 1000}]})",
         "L/Big: scale: must be -100 to 100"},
        {BlockLevel(R"({"component": "Rigidbody2D", "bodyType": 99})"),
         "B: Rigidbody2D.bodyType: out of range: 99 (allowed: 0 to 2 or Dynamic, Kinematic, Static)"},
        {BlockLevel(R"({"component": "Block", "type": 99})"),
         "B: Block.type: out of range: 99 (allowed: 0 to 10"},
        {BlockLevel(R"({"component": "Block", "material": -7})"),
         "B: Block.material: out of range: -7 (allowed: 0 to 2 or Metal, Plastic, Wood)"},
        {BlockLevel(R"({"component": "CircleCollider2D", "radius": 0.5})"),
         "L/Map/Slice-able Objects/B: Block.isCutable: only box and polygon colliders can be cut, not this "
         "block's CircleCollider2D"},
        {BlockLevel(R"({"component": "EdgeCollider2D", "points": [[0, 0], [1, 0]]})"),
         "B: Block.isCutable: only box and polygon colliders can be cut, not this block's EdgeCollider2D"},
        {Blocks(301), "L: 301 bodies (Rigidbody2D), more than 300 in one level"},
        {R"({"name": "L", "children": [)" + Repeat(R"({}, )", 200000) + "{}]}",
         "more than 10000 nodes in one file"},
    };
    return cases;
}

TEST_F(LevelCheckToolTest, EveryBrokenFileIsNamedWithWhatIsWrong) {
    // Gives a level its rule, so that the cases using it are refused for their layout and not for
    // the absent rule.
    const std::string rule = R"("components": [{"component": "LevelMap_Mode3"}])";
    struct Case {
        std::string bytes;
        std::string problem;
    };
    // The second case passes its length, 16, because a plain literal would end at its first zero
    // byte. The nesting cases work together: 50000 brackets in a position are too deep, while 900
    // get through to the position check and fail there. Nodes inside nodes are refused at 200
    // levels, although those use only about 400 brackets.
    const std::vector<Case> cases = {
        {"", "not valid JSON"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not valid JSON"},
        {"{\"name\": \"Level\"", "not valid JSON"},
        {"[1, 2, 3]", "expected a node object at the top"},
        {Repeat("[", 100000) + Repeat("]", 100000), "nested too deeply"},
        {R"({"name": "L", "position": )" + Repeat("[", 50000) + Repeat("]", 50000) + "}",
         "nested too deeply"},
        {R"({"name": "L", "position": )" + Repeat("[", 900) + Repeat("]", 900) + "}",
         "position: expected [x, y]"},
        {R"({"name": "L")" + Repeat(R"(, "children": [{"name": "n")", 200) + Repeat("}]", 200) + "}",
         "nested too deeply"},
        {R"({"name": 5})", "name: expected a text"},
        {R"({"name": "L", "children": {}})", "L: children: expected a list"},
        {R"({"name": "L", "layer": "front"})", "L: layer: expected a whole number"},
        {R"({"name": "L", "layer": 1e20})", "layer"},
        {R"({"name": "L", "position": [1e39, 0]})", "position: number out of range"},
        {R"({"name": "L", "position": [1e999, 0]})", "number overflow parsing '1e999'"},
        {R"({"name": "L", "children": [{"prefab": "Huge"}]})", "Huge.json: not valid JSON"},
        {R"({"name": "L", "children": [{"prefab": "Deep"}]})", "Deeper.json: nested too deeply"},
        {R"({"name": "L", "components": [{"component": "LevelMap_Mode3", "totalPossibleSlice": 1e20}]})",
         "LevelMap_Mode3.totalPossibleSlice: expected a whole number"},
        {R"({"name": "L", "components": [{"component": "LevelMap_Mode3", "totalPossibleSlice": "two"}]})",
         "LevelMap_Mode3.totalPossibleSlice: expected a whole number"},
        {R"({"name": "L", "components": [{"component": "Teapot"}]})", "L: Teapot: unknown component"},
        {R"({"name": "L", "children": [{"prefab": "../levels/self"}]})",
         "no prefab named \"../levels/self\""},
        {R"({"name": "L", "wobble": true})", "wobble: unknown node key"},
        {R"({"name": "L", "children": [{"name": "Map", "children": [{"name": "Slice-able Objects"},
           {"name": "StarBox"}]}]})",
         "no level rule"},
        {R"({"name": "L", )" + rule + "}", "no template"},
        {R"({"name": "L", )" + rule +
             R"(, "children": [{"name": "Map", "children": [{"name": "StarBox"}]}]})",
         "template \"Map\" has no group \"Slice-able Objects\""},
    };
    // Broken prefabs for the cases that refer to them. Deep is sound in itself but pulls in
    // Deeper, so the message must name Deeper.json, the file where the problem lies.
    TempDir::Write(dir.File("prefabs/Huge.json"), R"({"name": "Huge", "scale": 1e999})");
    TempDir::Write(dir.File("prefabs/Deep.json"), R"({"children": [{"prefab": "Deeper"}]})");
    TempDir::Write(dir.File("prefabs/Deeper.json"),
                   R"({"position": )" + Repeat("[", 50000) + Repeat("]", 50000) + "}");
    std::vector<fs::path> files;
    // Files are added in the order of the cases, so files[i], cases[i] and the i-th error line
    // belong together below.
    for (size_t i = 0; i < cases.size(); ++i) {
        files.push_back(Level("case" + std::to_string(i) + ".json", cases[i].bytes));
    }
    // One file that passes, a folder and a path that does not exist follow the cases. With 24
    // cases that makes 27 files and 26 failures, so the good level must print no error line.
    files.push_back(GOOD_LEVEL);
    files.push_back(dir.path() / "levels");
    files.push_back(dir.path() / "levels" / "missing.json");

    EXPECT_EQ(Check(files), LevelCheckTool::EXIT_FAILED);
    EXPECT_EQ(out.str(),
              std::to_string(files.size()) + " files, " + std::to_string(cases.size() + 2) + " failed\n");
    const std::vector<std::string> lines = Lines(err.str());
    // Stops the test on a wrong count, since the loop below indexes lines by case number.
    ASSERT_EQ(lines.size(), cases.size() + 2) << err.str();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Some cases are 200000 bytes long, so a failure report quotes the first 80 at most.
        SCOPED_TRACE(cases[i].bytes.substr(0, 80));
        const std::string prefix = files[i].string() + ": ";
        ASSERT_TRUE(lines[i].starts_with(prefix)) << lines[i];
        // The search starts after the path, so that text in the file name cannot pass for the
        // message.
        EXPECT_NE(lines[i].find(cases[i].problem, prefix.size()), std::string::npos) << lines[i];
    }
    EXPECT_EQ(lines[cases.size()], (dir.path() / "levels").string() + ": not a file");
    EXPECT_EQ(lines.back(), files.back().string() + ": no such file");
}

// This level lacks its rule and both groups. The check must not stop at the first problem: all
// three appear, joined by semicolons.
TEST_F(LevelCheckToolTest, AllMissingPartsOfTheLayoutAreReportedOnOneLine) {
    const std::string file = Level("bare.json", R"({"name": "L", "children": [{"name": "Map"}]})");
    EXPECT_EQ(Check({file}), LevelCheckTool::EXIT_FAILED);
    EXPECT_EQ(err.str(),
              file + ": no level rule: the root needs a LevelMap_Mode1 to LevelMap_Mode4 component; " +
                  "template \"Map\" has no group \"Slice-able Objects\"; " +
                  "template \"Map\" has no group \"StarBox\"\n");
}

// JSON turns the \n in the name into a real newline. Printed raw it would split the message and
// break the rule of one line for each file, so it must come out as the text \x0a.
TEST_F(LevelCheckToolTest, NamesWithControlCharactersStayOnOneLine) {
    const std::string file = Level("names.json", R"({"name": "L", "children": [{"name": "Two\nLines"}]})");
    EXPECT_EQ(Check({file}), LevelCheckTool::EXIT_FAILED);
    EXPECT_EQ(err.str(),
              file + ": no level rule: the root needs a LevelMap_Mode1 to LevelMap_Mode4 component; " +
                  "template \"Two\\x0aLines\" has no group \"Slice-able Objects\"; " +
                  "template \"Two\\x0aLines\" has no group \"StarBox\"\n");
}

TEST_F(LevelCheckToolTest, PrefabsComeFromTheGivenFolderElseBesideTheLevelsElseTheDataFolder) {
    const std::string level = TempDir::Read(GOOD_LEVEL.string());
    TempDir elsewhere;
    // This file lies outside any levels folder, in a second temporary folder with no prefabs
    // beside it, so the search has to go on to the data folder.
    const std::string loose = elsewhere.File("1.json");
    TempDir::Write(loose, level);

    EXPECT_EQ(Check({loose}), 0) << "the data folder has the prefabs: " << err.str();
    // With the data folder's copy gone the same file must fail, which proves that the first pass
    // used that copy. The last check passes again because the prefab folder is given outright.
    fs::remove_all(dir.path() / "prefabs");
    EXPECT_EQ(Check({loose}), LevelCheckTool::EXIT_FAILED);
    EXPECT_NE(err.str().find("no prefab named \"Block\""), std::string::npos) << err.str();
    EXPECT_EQ(Check({loose}, FIXTURES / "prefabs"), 0) << err.str();
}

TEST_F(LevelCheckToolTest, WithoutFilesChecksEveryLevelOfTheDataFolderInOrder) {
    // An empty data folder is no error: the run says so, counts nothing and exits with 0.
    EXPECT_EQ(Check({}), 0);
    EXPECT_TRUE(out.str().starts_with("No level files in " + (dir.path() / "levels").string() + "\n"));
    EXPECT_TRUE(out.str().ends_with("\n0 files, 0 failed\n")) << out.str();

    // Four files are written but three are counted, since notes.txt is not a level. CollectAllStar
    // comes first in the errors although it was written after both MoveTheBox levels, so the order
    // does not depend on when files were made.
    Level("MoveTheBox/1.json", TempDir::Read(GOOD_LEVEL.string()));
    const std::string second = Level("MoveTheBox/2.json", "{}");
    const std::string first = Level("CollectAllStar/1.json", "[]");
    Level("MoveTheBox/notes.txt", "not a level");
    EXPECT_EQ(Check({}), LevelCheckTool::EXIT_FAILED);
    EXPECT_TRUE(out.str().ends_with("\n3 files, 2 failed\n")) << out.str();
    const std::vector<std::string> lines = Lines(err.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with(first + ": ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with(second + ": ")) << lines[1];
}

// Asks for the list of problems directly and expects exactly one for each file. The "Far" and
// "Big" levels have no rule and no groups either, yet only the value is reported: the layout is
// not judged once a value has been refused.
TEST_F(LevelCheckToolTest, ValuesOutOfRangeAreNamedWithTheNodeAndTheField) {
    const std::vector<RangeCase>& cases = RangeCases();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].problem);
        const std::vector<std::string> problems = LevelCheckTool::Problems(
            Level("range" + std::to_string(i) + ".json", cases[i].bytes), FIXTURES / "prefabs");
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(cases[i].problem), std::string::npos) << problems[0];
    }
}

// Within the ranges the same levels pass: a circle that is not cut, a level of as many bodies as allowed.
TEST_F(LevelCheckToolTest, LevelsWithinTheLimitsPass) {
    // The values sit on the limits themselves, so the limits are inclusive: offsets of 100 and
    // -100, a size of 100 and 300 bodies. In brackets.json, substr(1) drops the opening brace of
    // the level so that the tag can be put in front as its first key. The tag's 2000 brackets are
    // more than the nesting check would accept outside a text.
    const std::vector<std::string> files = {
        Level("ball.json", BlockLevel(R"({"component": "Block", "isCutable": false},
                                         {"component": "CircleCollider2D", "radius": 0.5})")),
        Level("reach.json",
              BlockLevel(R"({"component": "BoxCollider2D", "offset": [100, -100], "size": [100, 1]})")),
        Level("many.json", Blocks(300)),
        // Brackets inside texts, after an escaped quote and backslash, do not count as nesting.
        Level("brackets.json", R"({"tag": "\"\\)" + Repeat("[", 2000) + R"(", )" + Blocks(1).substr(1)),
    };
    EXPECT_EQ(Check({files.begin(), files.end()}), 0) << err.str();
}

// A gap below a mode's last level is an error; the levels after it are still to be made and only counted.
TEST_F(LevelCheckToolTest, WithoutFilesComparesEveryModeWithTheCatalogue) {
    const std::string level = TempDir::Read(GOOD_LEVEL.string());
    // The highest number present, 9, decides what counts as a gap: 3 and 6 to 8 are errors, while
    // 10 to 160 are merely still to come.
    for (const int number : {1, 2, 4, 5, 9}) {
        Level("MoveTheBox/" + std::to_string(number) + ".json", level);
    }
    Level("CollectAllStar/1.json", level);
    // One past the 160 levels of the mode. The file is a good level, so the error is about its
    // number and not its content.
    Level("CollectAllStar/161.json", level);
    Level("DestroyTheShapes/1.json", level);

    // The run fails although no file does: 5 + 2 + 1 = 8 files pass, and the two catalogue errors
    // alone decide the exit code.
    EXPECT_EQ(Check({}), LevelCheckTool::EXIT_FAILED);
    const fs::path levels = dir.path() / "levels";
    EXPECT_EQ(err.str(), (levels / "MoveTheBox").string() + ": missing level 3, 6-8 (below level 9)\n" +
                             (levels / "CollectAllStar" / "161.json").string() +
                             ": beyond the catalogue's 160 levels\n");
    const std::vector<std::string> lines = Lines(out.str());
    // Seven lines for the modes and then the summary, which is why the summary is read from
    // lines[7].
    ASSERT_EQ(lines.size(), 8u) << out.str();
    EXPECT_EQ(lines[0], "MoveTheBox: 5 of 160 levels; levels 10-160 still to come (not an error)");
    EXPECT_EQ(lines[2], "DestroyTheShapes: 1 of 160 levels; levels 2-160 still to come (not an error)");
    EXPECT_EQ(lines[3], "KillThemAll: 0 of 48 levels; levels 1-48 still to come (not an error)");
    EXPECT_EQ(lines[7], "8 files, 0 failed, 2 catalogue errors");

    // Removing level 161 and filling the four gaps leaves 8 - 1 + 4 = 11 files. The exit code
    // returns to 0 and the summary no longer mentions catalogue errors, even though many levels
    // are still to come.
    fs::remove(levels / "CollectAllStar" / "161.json");
    for (const int number : {3, 6, 7, 8}) {
        Level("MoveTheBox/" + std::to_string(number) + ".json", level);
    }
    EXPECT_EQ(Check({}), 0) << err.str();
    EXPECT_TRUE(out.str().ends_with("\n11 files, 0 failed\n")) << out.str();
}

// Whatever the bytes, the answer is a verdict, never an exception or a crash.
TEST_F(LevelCheckToolTest, RandomBytesAndDamagedLevelsGetAVerdict) {
    // The seed is fixed, so the same build makes the same bytes on each run and a failure can be
    // repeated.
    std::mt19937 random(20240611);
    const std::string level = TempDir::Read(GOOD_LEVEL.string());
    std::vector<fs::path> garbage;
    std::vector<fs::path> damaged;
    for (int i = 0; i < 150; ++i) {
        // Between 1 and 300 bytes, so there is at least a first byte to change below.
        std::string bytes(std::uniform_int_distribution<size_t>(1, 300)(random), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        // JSON cannot start with these bytes, so every one of them must fail.
        bytes[0] = static_cast<char>(0x80 | (bytes[0] & 0x7f));
        garbage.push_back(Level("garbage" + std::to_string(i) + ".json", bytes));

        // Overwrites one to four bytes of the good level. The result may still be a valid level,
        // for instance when a letter in a name changes, so the test asks for an answer without
        // saying which one.
        std::string hurt = level;
        for (int flips = std::uniform_int_distribution<int>(1, 4)(random); flips > 0; --flips) {
            hurt[std::uniform_int_distribution<size_t>(0, hurt.size() - 1)(random)] =
                static_cast<char>(random());
        }
        damaged.push_back(Level("damaged" + std::to_string(i) + ".json", hurt));
    }

    // One call checks two things: that nothing is thrown, and that the run reports failure. Going
    // on after an exception would make the summary below meaningless.
    ASSERT_NO_THROW(EXPECT_EQ(Check(garbage), LevelCheckTool::EXIT_FAILED));
    EXPECT_EQ(out.str(), "150 files, 150 failed\n");
    for (const fs::path& file : damaged) {
        std::vector<std::string> problems;
        ASSERT_NO_THROW(problems = LevelCheckTool::Problems(file, FIXTURES / "prefabs")) << file;
        for (const std::string& problem : problems) {
            // A message with "cannot be loaded" does not say what is wrong with the file, so
            // damage must lead to one of the specific problems instead.
            EXPECT_EQ(problem.find("cannot be loaded"), std::string::npos)
                << "an unnamed failure: " << problem;
        }
    }
}

// Sets the data folder in the command line itself, so it holds for the started program and leaves
// this test program's environment as it was. The quotes keep a path with spaces in one piece.
KerfelRun Kerfel(const std::string& arguments, const TempDir& dir) {
    return RunKerfel(arguments, dir, "KERFEL_DATA_DIR='" + dir.path().string() + "'");
}

// Runs the real program to check what the in-process tests cannot: how the arguments are read,
// which stream each text goes to, and the exit code.
TEST(LevelCheckCommand, ReportsThroughOutputAndExitCode) {
    TempDir data;
    // The data folder does not even contain a levels folder yet, and that too is reported without
    // failing.
    const KerfelRun none = Kerfel("levels check", data);
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.out.starts_with("No level files in " + (data.path() / "levels").string() + "\n"));
    EXPECT_TRUE(none.out.ends_with("\n0 files, 0 failed\n")) << none.out;

    const std::string broken = data.File("broken.json");
    TempDir::Write(broken, "{\"name\": 5}");
    // The good level passes although the data folder has no prefabs, because those beside its own
    // levels folder are found. The one failure comes from the broken file.
    const KerfelRun checked = Kerfel("levels check '" + GOOD_LEVEL.string() + "' '" + broken + "'", data);
    EXPECT_EQ(checked.exitCode, LevelCheckTool::EXIT_FAILED);
    EXPECT_EQ(checked.out, "2 files, 1 failed\n");
    EXPECT_EQ(checked.err, broken + ": name: expected a text\n");

    // Moved away from its prefabs, the same level depends on --prefabs: it passes with the fixture
    // folder and must not exit with 0 when the given folder does not exist.
    const std::string loose = data.File("loose.json");
    TempDir::Write(loose, TempDir::Read(GOOD_LEVEL.string()));
    EXPECT_EQ(Kerfel("levels check '" + loose + "' --prefabs '" + (FIXTURES / "prefabs").string() + "'", data)
                  .exitCode,
              0);
    EXPECT_NE(Kerfel("levels check '" + loose + "' --prefabs '" + data.File("nowhere") + "'", data).exitCode,
              0);
}

}  // namespace
