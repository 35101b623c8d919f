/*
 * Show keeps the level record that follows the unlock, and OnAccept hands it to the game
 * controller before closing; if either is missing, accepting just closes.
 */
#include "app/mode_unlocked_panel.h"

#include "app/controller.h"
#include "app/game_controller.h"

void ModeUnlockedPanel::Show(GameMode current, int level) {
    nextLevel = Controller::LevelRecord(current, level);
    Active();
}

void ModeUnlockedPanel::OnAccept() {
    if (GameController::Instance != nullptr && nextLevel != nullptr) {
        GameController::Instance->selectedLevelData = nextLevel;
    }
    Close();
}
