#include "level/objects/star_box_pumpkin.h"

#include "base/theme_table.h"
#include "level/level_map.h"

void StarBox_Pumpkin::SetUp(LevelMap& levelMap) {
    selectedLevelMap = &levelMap;
    int index = static_cast<int>(type);
    if (type == BlockType::Default && levelMap.levelData != nullptr) {
        // The event modes have colours of their own, so the level's mode counts here, not its rule.
        index = ToInt(levelMap.levelData->mode) + 1;
    }
    iconColor = ThemeTable::Current().BlockColor(index);
}
