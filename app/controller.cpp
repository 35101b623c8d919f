/*
 * Looks up a mode's level count; an index outside the seven-entry table, such as 7, gives 0.
 */
#include "app/controller.h"

int Controller::GetTotalLevel(GameMode mode) {
    const int index = ToInt(mode);
    if (index < 0 || index >= static_cast<int>(totalLevelList.size())) {
        return 0;
    }
    return totalLevelList[static_cast<size_t>(index)];
}
