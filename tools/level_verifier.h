#pragma once

#include <filesystem>
#include <string>

// What playing a level's own hint did to the level.
struct LevelVerdict {
    // The level's rule declared the win in time.
    bool won = false;
    // Game seconds from the level's start to the win; 0 when not won.
    double secondsToWin = 0.0;
    // Hint cuts that cut something.
    int cutsUsed = 0;
    // The level's `totalPossibleSlice`.
    int par = 0;
    // Why the level could not be played; empty when it was.
    std::string loadError;

    bool Passed() const { return loadError.empty() && won; }
};

// Plays a level file the way a developer's auto-player would: loaded by the level generator from the file's
// level folder (<folder>/<Mode>/<n>.json, prefabs beside the folder) in a headless game of its own, its hint
// segments cut in reveal order through the swipe slicer, then the game runs on until the rule declares the
// win or the time is up. Safe to call on several threads at once, one level per thread.
class LevelVerifier {
public:
    static constexpr double FRAME = 1.0 / 60.0;
    // The first cut comes this long after the level starts, past its appearance pause; later cuts as far
    // apart.
    static constexpr double CUT_INTERVAL = 0.5;
    // The rule must declare the win within this long after the last cut.
    static constexpr double WIN_WINDOW = 10.0;

    static LevelVerdict Verify(const std::filesystem::path& file);
};
