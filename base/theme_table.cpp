/*
 * Loads the palette from JSON into three fixed-size colour arrays and looks colours up by block
 * type or mode. Load fills each array through ReadColors, which finds entries by name and parses
 * them with ParseHex; the first missing or malformed entry throws. Current keeps one table per
 * thread and falls back to a grey palette when loading fails. Lookups clamp their index, so an
 * out-of-range value gets the nearest end of the array instead of reading past it.
 */
#include "base/theme_table.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/block_type.h"
#include "platform/core/data_folder.h"
#include "platform/core/json_file.h"
#include "platform/log/log.h"

namespace {

Color ParseHex(const nlohmann::json& value, const std::string& where) {
    // A value that is not a string becomes empty text and fails the length test below, so it gets
    // the same error as a badly written colour.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    unsigned red = 0, green = 0, blue = 0;
    // The length test is needed as well as sscanf, which would ignore anything after the sixth
    // digit. "#FF8000" gives 255, 128 and 0.
    if (text.size() != 7 || text[0] != '#' ||
        std::sscanf(text.c_str(), "#%02x%02x%02x", &red, &green, &blue) != 3) {
        throw std::runtime_error(where + ": expected a colour \"#RRGGBB\"");
    }
    return Color::FromBytes(static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                            static_cast<uint8_t>(blue));
}

// The array's size decides how many names are required; `nameOf` turns each position into its key.
// Extra keys in the section are ignored.
template <size_t N, class Name>
void ReadColors(const nlohmann::json& table, const std::string& section, std::array<Color, N>& colors,
                Name nameOf, const std::string& file) {
    if (!table.contains(section) || !table[section].is_object()) {
        throw std::runtime_error(file + ": " + section + ": missing");
    }
    for (size_t i = 0; i < N; ++i) {
        const std::string name(nameOf(i));
        const auto entry = table[section].find(name);
        if (entry == table[section].end()) {
            throw std::runtime_error(file + ": " + section + "." + name + ": missing");
        }
        colors[i] = ParseHex(*entry, file + ": " + section + "." + name);
    }
}

// Fills every slot, so lookups work on this table just as on a loaded one.
ThemeTable NeutralTable() {
    ThemeTable table;
    table.blockColors.fill(Color{0.6f, 0.6f, 0.6f, 1.0f});
    table.modeColors.fill(Color{0.3f, 0.3f, 0.3f, 1.0f});
    table.backGroundColors.fill(Color{0.95f, 0.95f, 0.95f, 1.0f});
    return table;
}

}  // namespace

ThemeTable ThemeTable::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    const nlohmann::json json = ReadJsonFile(file);
    ThemeTable table;
    // Slot 0 belongs to block type 1, hence the shift by one in the names; BlockColor undoes the
    // same shift.
    ReadColors(
        json, "blockColors", table.blockColors, [](size_t i) { return BLOCK_TYPE_NAMES[i + 1]; }, name);
    const auto modeName = [](size_t i) { return ToString(static_cast<GameMode>(i)); };
    ReadColors(json, "modeColors", table.modeColors, modeName, name);
    ReadColors(json, "backGroundColors", table.backGroundColors, modeName, name);
    return table;
}

const ThemeTable& ThemeTable::Current() {
    // Built on the thread's first call and then kept, the neutral fallback included, so the error
    // is logged once per thread.
    thread_local const ThemeTable table = [] {
        try {
            return Load(DataFolder() / "theme.json");
        } catch (const std::exception& error) {
            Log::Current().Error(std::string("Theme colours not available, using neutral ones: ") +
                                 error.what());
            return NeutralTable();
        }
    }();
    return table;
}

Color ThemeTable::BlockColor(int index) const {
    // Clamped while still counted from 1, then shifted: 10 reads slot 9, 0 reads slot 0 and 14
    // reads slot 9.
    return blockColors[static_cast<size_t>(std::clamp(index, 1, static_cast<int>(blockColors.size())) - 1)];
}

Color ThemeTable::ModeColor(GameMode mode) const {
    // A value past the enumeration, such as 12, gets the colour of the last mode, easter.
    return modeColors[static_cast<size_t>(std::clamp(ToInt(mode), 0, GAME_MODE_COUNT - 1))];
}

Color ThemeTable::BackGroundColor(GameMode mode) const {
    return backGroundColors[static_cast<size_t>(std::clamp(ToInt(mode), 0, GAME_MODE_COUNT - 1))];
}
