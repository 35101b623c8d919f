#pragma once

#include <array>
#include <vector>

#include "app/game_mode.h"

// The application controller. Its static tables are the game's fixed numbers: level counts per mode,
// the levels that open the next mode, and the developer switches.
class Controller {
public:
    static constexpr std::array<int, 7> totalLevelList = {160, 160, 160, 48, 32, 32, 30};
    static constexpr std::array<int, 8> modeUnlockLevel = {0, 160, 160, 127, 40, 40, 2, 10};
    static constexpr int TOTAL_MODE = 8;
    static constexpr int TOTAL_BASIC_MODE = 6;
    static constexpr int TOTAL_EVENT_MODE = 0;
    static constexpr int GIFT_LEVEL_MARK = 40;
    static constexpr float LEVEL_WAIT_TIME = 0.22f;
    static constexpr double dailyWaitTime = 24.0;
    // Delays in minutes of the six re-engagement reminders: 1, 3, 7, 14, 21 and 29 days.
    static constexpr std::array<double, 6> remindPlayTimes = {1440, 4320, 10080, 20160, 30240, 41760};
    static constexpr int versionCode = 1;

    // Developer switches, off in the shipped game. Per thread, so tests can turn them on in isolation.
    static inline thread_local bool TEST_MODE = false;
    static inline thread_local bool TEST_MODE_HINT = false;

    static inline const std::vector<int> hardestModeUnlockedLevels = {};

    // Level count of `mode`; 0 for a mode without levels (hardest and the event modes).
    static int GetTotalLevel(GameMode mode);
    static int GetVersionCode() { return versionCode; }
};
