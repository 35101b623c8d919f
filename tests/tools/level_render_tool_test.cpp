/*
 * Runs the level render tool in-process and judges it by its exit code, its error stream and the
 * PNG it leaves in a temporary folder. Pictures are checked by the size in their header, not
 * against stored images. Failing calls must also leave no output file behind. Progress lines and
 * failure messages both go to the error stream, so the tests search it for fragments.
 */
#include "tools/level_render_tool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const fs::path LEVELS = fs::path(KERFEL_TEST_FIXTURES) / "levels";

// Width and height from the PNG's header chunk; zero when the file is no PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& file) {
    const std::string bytes = TempDir::Read(file);
    // The height field ends at byte 24, so shorter input is rejected before word(20) could read
    // past the end. The comparison starts at 1 because the signature's first byte is not a letter.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) {
        return {0, 0};
    }
    const auto word = [&bytes](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) {
            // PNG stores numbers high byte first: 0, 0, 2, 28 gives 2 * 256 + 28 = 540. Without
            // the cast, a byte of 128 or more would be negative where char is signed and overwrite
            // the higher bits.
            value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        }
        return value;
    };
    return {word(16), word(20)};
}

TEST(LevelRenderTool, DrawsALevelByModeAndNumberOrByItsFile) {
    TempDir dir;
    std::ostringstream out, err;
    LevelRenderTool tool(out, err);
    ASSERT_EQ(tool.Render({(LEVELS / "MoveTheBox" / "30.json").string()}, dir.File("file.png"), false), 0)
        << err.str();
    EXPECT_EQ(PngSize(dir.File("file.png")), std::make_pair(540u, 960u));
    ASSERT_EQ(tool.Render({"MoveTheBox", "1"}, dir.File("hint.png"), true), 0) << err.str();
    EXPECT_EQ(PngSize(dir.File("hint.png")), std::make_pair(540u, 960u));
    EXPECT_NE(TempDir::Read(dir.File("hint.png")), TempDir::Read(dir.File("file.png")));
    EXPECT_NE(err.str().find("Rendering MoveTheBox 1 with its hint"), std::string::npos);
}

TEST(LevelRenderTool, NamesWhatIsWrongAndWritesNothing) {
    TempDir dir;
    TempDir::Write(dir.File("7.json"), "{}");
    fs::create_directory(dir.path() / "MoveTheBox");
    // Mode folder and number are well formed here, so only the content can make this case fail.
    TempDir::Write(dir.File("MoveTheBox/3.json"), "{ not json");
    struct Case {
        std::vector<std::string> level;
        const char* message;
    };
    const Case cases[] = {
        {{"MoveTheBax", "1"}, "no game mode \"MoveTheBax\""},
        {{"MoveTheBox", "one"}, "\"one\" is not a level number"},
        {{"MoveTheBox", "161"}, "the game has no level MoveTheBox 161"},
        {{dir.File("absent.json")}, "no level file"},
        {{dir.File("7.json")}, "is not named <Mode>/<n>.json"},
        {{dir.File("MoveTheBox/3.json")}, "cannot draw MoveTheBox 3: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Fresh streams for each case keep an earlier message from satisfying a later search.
        std::ostringstream out, err;
        EXPECT_EQ(LevelRenderTool(out, err).Render(c.level, dir.File("out.png"), false),
                  LevelRenderTool::EXIT_FAILED);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_FALSE(fs::exists(dir.File("out.png")));
    }
}

TEST(LevelRenderTool, ASheetShowsTheChapterWithItsMissingLevelsAsTiles) {
    TempDir dir;
    std::ostringstream out, err;
    LevelRenderTool tool(out, err);
    ASSERT_EQ(tool.Sheet("MoveTheBox", 2, dir.File("sheet.png"), LEVELS), 0) << err.str();
    EXPECT_EQ(PngSize(dir.File("sheet.png")), std::make_pair(590u, 1156u));
    // Place n in chapter 2 is level 16 + n: the first is 17, the fourteenth is 30. A missing level
    // is reported, yet the sheet still succeeds.
    EXPECT_NE(err.str().find("[ 1/16] MoveTheBox 17  missing: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("[14/16] MoveTheBox 30  par "), std::string::npos) << err.str();

    EXPECT_EQ(tool.Sheet("MoveTheBox", 11, dir.File("none.png"), LEVELS), LevelRenderTool::EXIT_FAILED);
    EXPECT_NE(err.str().find("MoveTheBox has no chapter 11 (it has 10)"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.File("none.png")));
}

}  // namespace
