#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "base/game_mode.h"
#include "platform/core/color.h"

// The game's palette: one colour per block colour type (Blue … Wood), one per mode for texts and
// buttons, and one in-game background tint per mode. Read from data/theme.json, the one place the
// palette is set.
class ThemeTable {
public:
    // Reads the table; throws std::runtime_error naming the file and the entry when it is malformed.
    static ThemeTable Load(const std::filesystem::path& file);
    // The table of the data folder, read once per thread; a built-in neutral palette (and one error
    // line in the log) when the file cannot be read.
    static const ThemeTable& Current();

    // Colour of block colour type `index` (1 = Blue … 10 = Wood), clamped to the table.
    Color BlockColor(int index) const;
    Color ModeColor(GameMode mode) const;
    Color BackGroundColor(GameMode mode) const;

    std::array<Color, 10> blockColors{};
    std::array<Color, GAME_MODE_COUNT> modeColors{};
    std::array<Color, GAME_MODE_COUNT> backGroundColors{};
};
