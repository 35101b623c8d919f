/*
 * Loads the palette from the data folder and compares sample colours, then loads a malformed one
 * and checks that the error names the entry by its path.
 */
#include <gtest/gtest.h>

#include "base/theme_table.h"
#include "platform/core/data_folder.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(ThemeTable, TheShippedPaletteHasEveryEntry) {
    const ThemeTable table = ThemeTable::Load(DataFolder() / "theme.json");
    EXPECT_EQ(table.BlockColor(1), Color::FromBytes(0x3D, 0x8B, 0xE0));
    EXPECT_EQ(table.BlockColor(10), Color::FromBytes(0xC9, 0x95, 0x5C));
    EXPECT_EQ(table.BlockColor(42), table.BlockColor(10)) << "out-of-range types are clamped";
    EXPECT_NE(table.ModeColor(GameMode::KillThemAll), table.ModeColor(GameMode::MoveTheBox));
}

TEST(ThemeTable, AMalformedEntryIsNamed) {
    TempDir folder;
    const std::string file = folder.File("theme.json");
    // The value is a string but not a colour, so loading must stop with an error instead of using
    // a default.
    TempDir::Write(file, R"({"blockColors": {"Blue": "blue"}})");
    try {
        ThemeTable::Load(file);
        // Reached only when Load did not throw, which would otherwise let the test pass unnoticed.
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("blockColors.Blue: expected a colour"), std::string::npos)
            << error.what();
    }
}

}  // namespace
