/*
 * Answers lookups by mode or colour type from the fixed tables, the theme and the loaded
 * catalogue. Modes are turned into array indexes and checked against a table's range first,
 * because the tables are shorter than the enumeration. The results depend on the game flow and
 * data loader instances, and both may be absent.
 */
#include "base/game_tables.h"

#include <cmath>
#include <cstdio>

#include "base/data_loader.h"
#include "base/i_game_flow.h"
#include "base/theme_table.h"

Color GameTables::GetThemeColor(int type) {
    int index = type - 1;
    if (type == 0) {
        const IGameFlow* flow = IGameFlow::Instance;
        index =
            flow != nullptr && flow->selectedLevelData != nullptr ? ToInt(flow->selectedLevelData->mode) : 0;
    }
    // With CollectAllStar in play, type 0 gives index 1 and so block colour 2, the same as type 2.
    return ThemeTable::Current().BlockColor(index + 1);
}

std::string GameTables::HexConverter(float r, float g, float b, float a) {
    const auto byte = [](float value) {
        return static_cast<unsigned>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255.0f));
    };
    // Holds '#', eight hex digits and the terminator; the clamp in `byte` keeps each channel at
    // two digits.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
    return text;
}

LevelDataPtr GameTables::LevelRecord(GameMode mode, int level) {
    const int index = ToInt(mode);
    if (DataLoader::Instance != nullptr && index >= 0 && index < TOTAL_MODE) {
        const auto& lists = DataLoader::Instance->Load();
        if (const Data& list = lists[static_cast<size_t>(index)]; list.Count() > 0) {
            return list.Get(level);
        }
    }
    // Without a loader or a filled list the caller still gets a record, but its `next` is null.
    return std::make_shared<LevelData>(level, mode);
}

int GameTables::GetTotalLevel(GameMode mode) {
    const int index = ToInt(mode);
    if (index < 0 || index >= static_cast<int>(totalLevelList.size())) {
        return 0;
    }
    return totalLevelList[static_cast<size_t>(index)];
}
