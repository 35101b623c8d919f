#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/game_mode.h"
#include "base/level_data.h"
#include "platform/core/color.h"

// The game's fixed numbers, and the small rules over them that every layer reads: level counts, mode
// openings and prices, the catalogue's records, theme colours. The application controller carries them
// under its own name too.
class GameTables {
public:
    static constexpr std::array<int, 7> totalLevelList = {160, 160, 160, 48, 32, 32, 30};
    static constexpr std::array<int, 8> modeUnlockLevel = {0, 160, 160, 127, 40, 40, 2, 10};
    // Coins that open a locked mode at once; every mode opens by play for now.
    static constexpr std::array<int, 8> modePrices = {};
    static constexpr int TOTAL_MODE = 8;
    static constexpr int TOTAL_BASIC_MODE = 6;
    static constexpr int TOTAL_EVENT_MODE = 0;
    static constexpr int GIFT_LEVEL_MARK = 40;
    static constexpr float LEVEL_WAIT_TIME = 0.22f;
    static constexpr double dailyWaitTime = 24.0;
    // Delays in minutes of the six re-engagement reminders: 1, 3, 7, 14, 21 and 29 days.
    static constexpr std::array<double, 6> remindPlayTimes = {1440, 4320, 10080, 20160, 30240, 41760};
    static constexpr int versionCode = 1;
    // Seconds of play after which the long-play reminder is due.
    static constexpr int TIME_REMINDER_SECONDS = 3600;

    // Developer switches, off in the shipped game. Per thread, so tests can turn them on in isolation.
    static inline thread_local bool TEST_MODE = false;
    static inline thread_local bool TEST_MODE_HINT = false;

    static inline const std::vector<int> hardestModeUnlockedLevels = {};

    // The theme colour of colour type `type`; 0 (Default) is the colour of the mode in play.
    static Color GetThemeColor(int type);
    static std::string HexConverter(float r, float g, float b, float a);
    // The catalogue record of level `level` of `mode`.
    static LevelDataPtr LevelRecord(GameMode mode, int level);
    // Level count of `mode`; 0 for a mode without levels (hardest and the event modes).
    static int GetTotalLevel(GameMode mode);
    static int GetVersionCode() { return versionCode; }
};
