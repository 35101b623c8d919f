/*
 * Adds to the hint and skip totals straight in the profile, keeping no copy here.
 */
#include "app/hint_manager.h"

#include "profile/pref_info.h"

void HintManager::GetMoreHint(int amount) {
    PrefInfo::SetTotalHint(PrefInfo::GetTotalHint() + amount);
}

void HintManager::GetMoreSkip(int amount) {
    PrefInfo::SetTotalSkip(PrefInfo::GetTotalSkip() + amount);
}
