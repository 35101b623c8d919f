#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/game_mode.h"
#include "platform/time/date_time.h"

// The typed face of the player's profile. Every call builds its key, reads or writes the current
// preference store at once and returns; nothing is kept here. A missing key reads as its default.
// Flags are stored as 1; only 1 reads as set, except where a getter says otherwise.
class PrefInfo {
public:
    // The keys the game reads and writes directly, without an accessor of their own ("DefaultMode",
    // "SoundOn", ...); a missing key reads as `defaultValue`.
    static int32_t GetPreference(std::string_view key, int32_t defaultValue = 0);
    static void SetPreference(std::string_view key, int32_t value);

    PrefInfo() = delete;

    // Plain values and counters.
    static int32_t GetCoin();
    static void SetCoin(int32_t coin);
    static int32_t GetTotalHint();
    static void SetTotalHint(int32_t total);
    static int32_t GetTotalSkip();
    static void SetTotalSkip(int32_t total);
    // Level starts, not minutes: see GetTotalTime.
    static int32_t GetTotalPlayTime();
    static void SetTotalPlayTime(int32_t total);
    static int32_t GetGiftProgress();
    static void SetGiftProgress(int32_t progress);
    static int32_t GetEffectId();
    static void SetEffectId(int32_t id);
    static int32_t GetLanguage();
    static void SetLanguage(int32_t key);
    static int32_t GetDayDailyChallenge();
    static void SetDayDailyChallenge(int32_t day);
    static int32_t GetTotalCut();
    static void SetTotalCut(int32_t totalCut);
    static void AddCut();
    // Minutes played.
    static float GetTotalTime();
    static void SetTotalTime(float total);
    static int32_t GetRewardAdCount();
    // A count of 0 adds one to the stored count instead.
    static void SetRewardAdCount(int32_t count);

    // Stars over all modes, in one mode, and the best of one level.
    static int32_t GetTotalStar();
    static void SetTotalStar(int32_t total);
    static int32_t GetTotalStar(GameMode mode);
    static void SetTotalStar(GameMode mode, int32_t total);
    static int32_t GetTotalStar(int32_t level, GameMode mode);
    static void SetTotalStar(int32_t level, GameMode mode, int32_t total);
    // Chapters counted from 1 here: chapter c holds levels 16(c-1)+1 to 16c.
    static int32_t GetTotalStarChapter(int32_t chapter, GameMode mode);
    static void SetTotalStarChapter(int32_t chapter, GameMode mode, int32_t total);

    static int32_t GetArchivementLevel(int32_t id);
    // A level of 0 raises the stored level by one instead.
    static void SetArchivementLevel(int32_t id, int32_t level);
    static int32_t GetEffectAdRemain(int32_t id, int32_t defaultValue);
    static void SetEffectAdRemain(int32_t id, int32_t value);

    // Flags, which are never cleared. Effect 0 is always owned.
    static bool IsEffectUnlocked(int32_t id);
    static void SetEffectUnlocked(int32_t id);
    // Chapters counted from 0 here: chapter c holds levels 16c+1 to 16c+16; chapter 0 is always open.
    static bool GetChapterUnlock(int32_t chapter, GameMode mode);
    static void SetChapterUnlock(int32_t chapter, GameMode mode);
    // MoveTheBox is always open; any non-zero value opens another mode.
    static bool GetModeUnlock(GameMode mode);
    static void SetModeUnlock(GameMode mode);
    // Level 0 of MoveTheBox, the level before the first, counts as finished.
    static bool IsThisLevelFinished(int32_t level, GameMode mode);
    static void SetLevelFinished(int32_t level, GameMode mode);
    // True for every level while the developer hint switch is on.
    static bool IsHintUsedForThisLevel(int32_t level, GameMode mode);
    static void SetLevelHint(int32_t level, GameMode mode);
    static bool IsDailyDayUnlock(int32_t day);
    static void SetDailyDayUnlock(int32_t day);
    static bool GetRemindUpdate(int32_t code);
    static void SetRemindUpdate(int32_t code);

    // Progress per mode and level. An unopened mode reads 0 open levels, MoveTheBox at least 1.
    static int32_t GetTotalUnlockedLevel(GameMode mode);
    static void SetTotalUnlockedLevel(int32_t total, GameMode mode);
    static int32_t GetSelectedLevel(GameMode mode);
    static void SetSelectedLevel(int32_t level, GameMode mode);
    // [unlocked, finished, skipped, fully finished]. The first level of the game is stored as unlocked
    // the first time it is read.
    static std::array<bool, 4> GetLevelStats(int32_t level, GameMode mode);
    static void SetLevelStats(int32_t level, GameMode mode, bool isUnlocked, bool isFinished, bool isSkipped,
                              bool isFullyFinished);
    // Index of the last hint segment revealed; -1 for none.
    static int32_t GetLevelSingleHint(int32_t level, GameMode mode);
    static int32_t SetLevelSingleHint(int32_t level, GameMode mode, int32_t index);
    // Levels of the mode that are finished or skipped.
    static int32_t GetTotalFinishedLevel(GameMode mode);
    // False for an id outside the table of the hardest mode's thresholds.
    static bool IsHardestModeUnlocked(int32_t id);

    // Date-times and texts.
    static DateTime GetLastTimePlay();
    static void SetLastTimePlay(const DateTime& time);
    // 1 January 2014 is stored the first time it is read.
    static DateTime GetLastSpinTime();
    static void SetLastSpinTime(const DateTime& time);
    static DateTime GetNextReadyTime();
    static void SetNextReadyTime(const DateTime& time);
    static DateTime GetLastTimeFacebook();
    static void SetLastTimeFacebook(const DateTime& time);
    static DateTime GetLastLevelTime(const DateTime& now);
    static void SetLastLevelTime(const DateTime& time);
    static std::string DidReceiveAllFacebookGift();
    static void SetReceiveAllFacebookGift(std::string_view state);

    // Settings that nothing in the game changes yet.
    static int32_t GetSelectedEvent();
    static void SetSelectedEvent(int32_t mode);
    static bool GetFacebookService();
    static void SetFacebookService(bool state);
    static int32_t GetFacebookServiceLevel();
    static void SetFacebookServiceLevel(int32_t level);
    static int32_t GetFacebookServiceFrequent();
    static void SetFacebookServiceFrequent(int32_t time);
    static int32_t GetShowAdDelay();
    static void SetShowAdDelay(int32_t delay);
    static int32_t GetHardestModePhase();
    static void SetHardestModePhase(int32_t phase);
};
