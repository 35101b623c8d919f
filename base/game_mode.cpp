/*
 * Converts game modes to names and back through one array, in which a name's position is the
 * mode's integer value.
 */
#include "base/game_mode.h"

#include <array>

namespace {
// The order must follow the enumeration: position 6 is "challenge" in both directions.
constexpr std::array<std::string_view, GAME_MODE_COUNT> NAMES = {
    "MoveTheBox", "CollectAllStar", "DestroyTheShapes", "KillThemAll", "HelpStickman", "TimeLimit",
    "challenge",  "hardest",        "halloween",        "christmas",   "easter",
};
}

std::string_view ToString(GameMode mode) {
    const int32_t index = ToInt(mode);
    // Tested before the cast, which would turn a negative value into a huge index.
    if (index < 0 || index >= GAME_MODE_COUNT) {
        return {};
    }
    return NAMES[static_cast<size_t>(index)];
}

std::optional<GameMode> ParseGameMode(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == name) {
            return static_cast<GameMode>(i);
        }
    }
    return std::nullopt;
}
