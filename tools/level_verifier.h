#pragma once

#include <filesystem>
#include <string>

// What playing a level's own hint did to the level.
struct LevelVerdict {
    // The in-game flow scored the level as won in time.
    bool won = false;
    // Game seconds from the level's start to the win; 0 when not won.
    double secondsToWin = 0.0;
    // Swipes that cut something, as the level counts them.
    int cutsUsed = 0;
    // The level's `totalPossibleSlice`.
    int par = 0;
    // Why the level could not be played; empty when it was.
    std::string loadError;

    bool Passed() const { return loadError.empty() && won; }
};

// Plays a level file as a player would who follows its hint: a fresh profile in a headless game of its own,
// the game scene built as the game builds it on the file's level folder (<folder>/<Mode>/<n>.json, prefabs
// beside the folder), the level started as the level list starts it, each hint segment swiped in reveal order
// after a pause, and the win as the in-game flow scores it. Safe to call on several threads at once, one
// level per thread.
class LevelVerifier {
public:
    // A person's pause before each cut, the first one counted from the level's start.
    static constexpr double CUT_INTERVAL = 0.5;
    // The flow must score the win within this long after the last cut.
    static constexpr double WIN_WINDOW = 10.0;

    static LevelVerdict Verify(const std::filesystem::path& file, double pause = CUT_INTERVAL);
};
