/*
 * Offers a stored skip through the shared spend dialog, reading the count afresh both when shown
 * and when used.
 */
#include "hud/skip_panel.h"

#include "hud/game_ui.h"
#include "profile/pref_info.h"

void SkipPanel::Refresh() {
    const int total = PrefInfo::GetTotalSkip();
    ShowCount(total, total > 0);
}

void SkipPanel::UseSkip() {
    if (PrefInfo::GetTotalSkip() <= 0) {
        return;
    }
    // Closing first turns cutting back on before Skip runs.
    Close();
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->Skip();
    }
}
