#pragma once

#include <array>

#include "base/game_mode.h"
#include "platform/core/color.h"

class ThemeTable;

// How a level button of one mode looks in each of its states.
struct ButtonProperties {
    Color finishedPanel;
    Color unlockedPanel;
    Color lockedPanel;
    Color textColor;
};

// The level buttons' looks, one per mode, made from the modes' colours so the list always matches the
// palette of the rest of the game.
class ButtonViewProperties {
public:
    // The looks made from `theme`'s mode colours.
    static ButtonViewProperties FromTheme(const ThemeTable& theme);
    // The looks of the current palette, made once per thread.
    static const ButtonViewProperties& Current();

    const ButtonProperties& Get(GameMode mode) const;

    std::array<ButtonProperties, GAME_MODE_COUNT> prop{};
};
