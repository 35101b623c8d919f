#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The game modes. Stored as 32-bit integers; written into preference and language keys by member name.
enum class GameMode : int32_t {
    MoveTheBox = 0,
    CollectAllStar = 1,
    DestroyTheShapes = 2,
    KillThemAll = 3,
    HelpStickman = 4,
    TimeLimit = 5,
    challenge = 6,
    hardest = 7,
    halloween = 8,
    christmas = 9,
    easter = 10,
};

inline constexpr int GAME_MODE_COUNT = 11;

// The member name ("MoveTheBox", "challenge", ...); "" for a value outside the enumeration.
std::string_view ToString(GameMode mode);

// The mode whose member name is `name` (exact spelling), if any.
std::optional<GameMode> ParseGameMode(std::string_view name);

constexpr int32_t ToInt(GameMode mode) {
    return static_cast<int32_t>(mode);
}
