#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "base/level_data.h"

// The game as a person plays it: a window, sound, the loading screen, then the game scene, advanced in real
// time at the display's pace (at most 60 frames a second) until the window is closed.
class WindowGame {
public:
    struct Options {
        std::string profilePath;
        uint64_t seed = 0;
        // The address the game was "installed with", for trying the install links.
        std::string deepLink;
        // The level to start once the game is up, instead of the menu or the first level.
        std::optional<LevelData> level;
    };

    static constexpr double TARGET_FRAME_SECONDS = 1.0 / 60.0;

    explicit WindowGame(std::ostream& err) : err_(err) {}

    // The process's exit code: 0 when the player closed the window, 1 when no window could be opened.
    int Run(const Options& options);

private:
    std::ostream& err_;
};
