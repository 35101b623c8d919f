/*
 * Open forwards to the current instance and does nothing without one; the base Show only opens the
 * panel and leaves the level and text for overriding classes.
 */
#pragma once

#include <string>

#include "app/level_data.h"
#include "app/panel.h"
#include "app/singleton_component.h"

// The banner shown before the last level of a chapter.
class SpecialLevelPanel
    : public ComponentBase<SpecialLevelPanel, SingletonComponent<SpecialLevelPanel, Panel>> {
public:
    virtual void Show(const LevelData& levelData, const std::string& text) {
        (void)levelData, (void)text;
        Active();
    }

    static void Open(const LevelData& levelData, const std::string& text) {
        if (Instance != nullptr) {
            Instance->Show(levelData, text);
        }
    }
};
