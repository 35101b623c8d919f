/*
 * Writes only what is missing, so opening a mode again keeps its level count and an open level 1's
 * progress.
 */
#include "profile/mode_opening.h"

#include "profile/pref_info.h"

void ModeOpening::OpenFirstLevel(GameMode mode) {
    if (PrefInfo::GetTotalUnlockedLevel(mode) == 0) {
        PrefInfo::SetTotalUnlockedLevel(1, mode);
    }
    if (!PrefInfo::GetLevelStats(1, mode)[0]) {
        PrefInfo::SetLevelStats(1, mode, true, false, false, false);
    }
}
