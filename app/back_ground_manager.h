/*
 * Offers a static call that picks the background for a game mode; without an instance it does
 * nothing.
 */
#pragma once

#include "app/game_mode.h"
#include "app/singleton_component.h"

// The menu and in-game backgrounds.
class BackGroundManager : public ComponentBase<BackGroundManager, SingletonComponent<BackGroundManager>> {
public:
    virtual void SetGameBG(GameMode mode) { (void)mode; }

    static void GameBG(GameMode mode) {
        if (Instance != nullptr) {
            Instance->SetGameBG(mode);
        }
    }
};
