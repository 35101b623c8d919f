/*
 * Picks a block's colour from the current theme table.
 */
#include "level/objects/theme_color.h"

#include "base/theme_table.h"
#include "level/level_map.h"

Color ThemeColorOf(BlockType type, const LevelMap* levelMap) {
    if (type != BlockType::Default) {
        return ThemeTable::Current().BlockColor(static_cast<int>(type));
    }
    // Mode indices are shifted by one: mode 2 reads entry 3, and no level reads entry 1.
    return ThemeTable::Current().BlockColor((levelMap != nullptr ? levelMap->GetModeIndex() : 0) + 1);
}
