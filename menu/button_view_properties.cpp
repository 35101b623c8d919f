/*
 * Derives the level buttons' colours from the theme instead of storing them. FromTheme fills one
 * entry per mode, Current keeps the table built from the current theme, and Get picks an entry by
 * mode.
 */
#include "menu/button_view_properties.h"

#include <algorithm>

#include "base/theme_table.h"
#include "interface/interface_look.h"

namespace {

// A locked button keeps a hint of its mode's colour so the list still reads as one mode.
constexpr float LOCKED_TINT = 0.18f;
constexpr float UNLOCKED_LIGHTER = 0.28f;

// Linear blend of each channel, alpha included: from 0.5 to 1.0 with amount 0.18 gives 0.59. The
// amount is not clamped.
Color Mix(Color from, Color to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

}  // namespace

ButtonViewProperties ButtonViewProperties::FromTheme(const ThemeTable& theme) {
    ButtonViewProperties table;
    for (int mode = 0; mode < GAME_MODE_COUNT; ++mode) {
        const Color colour = theme.ModeColor(static_cast<GameMode>(mode));
        table.prop[static_cast<size_t>(mode)] = {
            .finishedPanel = colour,
            .unlockedPanel = Look::Lighter(colour, UNLOCKED_LIGHTER),
            .lockedPanel = Mix(Look::LOCKED, colour, LOCKED_TINT),
            .textColor = Look::WHITE,
        };
    }
    return table;
}

const ButtonViewProperties& ButtonViewProperties::Current() {
    // Built on a thread's first call and kept, so later changes to the theme do not reach it.
    static thread_local const ButtonViewProperties table = FromTheme(ThemeTable::Current());
    return table;
}

const ButtonProperties& ButtonViewProperties::Get(GameMode mode) const {
    // Clamping keeps the index inside the array: a mode of -1 gets the looks of mode 0.
    return prop[static_cast<size_t>(std::clamp(ToInt(mode), 0, GAME_MODE_COUNT - 1))];
}
