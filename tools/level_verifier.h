#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/level_layout.h"

// What playing a level's own hint did to the level, and every way the level let a player down.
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
    // Each broken rule as "rule: why", the rule one of LevelVerifier's rule names.
    std::vector<std::string> faults;
    // The level's objects at its start, for comparing levels with each other.
    LevelLayout layout;

    bool Passed() const { return loadError.empty() && won && faults.empty(); }
};

// Plays a level file as a player would who follows its hint: a fresh profile in a headless game of its own,
// the game scene built as the game builds it on the file's level folder (<folder>/<Mode>/<n>.json, prefabs
// beside the folder), the level started as the level list starts it, each hint segment swiped in reveal order
// after a pause, and the win as the in-game flow scores it. Then plays it again as real players would, who
// think for longer or shorter and whose finger is not exact, and once without cutting at all; and looks at it
// on every screen shape the game frames. Safe to call on several threads at once, one level per thread.
class LevelVerifier {
public:
    // A person's pause before each cut, the first one counted from the level's start.
    static constexpr double CUT_INTERVAL = 0.5;
    // The flow must score the win within this long after the last cut.
    static constexpr double WIN_WINDOW = 10.0;

    // The hint wins whether the player cuts quickly or slowly.
    static constexpr const char* TIMING = "timing";
    static constexpr double TIMING_PAUSES[] = {0.3, 1.0, 2.5};
    // The hint wins with both ends of every cut a little off, at AIM_PAUSE.
    static constexpr const char* AIM = "aim";
    static constexpr float AIM_NUDGE = 0.05f;
    static constexpr double AIM_PAUSE = 1.0;
    // A level left alone is not won.
    static constexpr const char* IDLE = "idle";
    static constexpr double IDLE_SECONDS = 10.0;
    // Nothing that is not made to move moves by itself at the start.
    static constexpr const char* STILL = "still";
    static constexpr double STILL_SECONDS = 2.0;
    static constexpr float STILL_DRIFT = 0.05f;
    // Everything the level shows is on screen, whatever the screen's shape.
    static constexpr const char* VIEW = "view";
    // No two levels share a layout; checked by the verify command across levels.
    static constexpr const char* LAYOUT = "layout";

    static LevelVerdict Verify(const std::filesystem::path& file, double pause = CUT_INTERVAL);
};
