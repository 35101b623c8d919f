#include "level/objects/theme_color.h"

#include "level/level_map.h"
#include "base/theme_table.h"

Color ThemeColorOf(BlockType type, const LevelMap* levelMap) {
    if (type != BlockType::Default) {
        return ThemeTable::Current().BlockColor(static_cast<int>(type));
    }
    return ThemeTable::Current().BlockColor((levelMap != nullptr ? levelMap->GetModeIndex() : 0) + 1);
}
