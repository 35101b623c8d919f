#pragma once

#include <array>
#include <cstdint>

#include "base/game_mode.h"
#include "platform/time/date_time.h"
#include "profile/counter.h"
#include "profile/pref.h"
#include "profile/pref_keys.h"

// The typed face of the player's profile. Every call builds its key, reads or writes the current
// preference store at once and returns; nothing is kept here. Every key is a descriptor of PrefKeys,
// which gives its type and what a missing key reads as: `Get` and `Set` serve any of them, and the
// named accessors below are the ones the game calls by name or that add a rule of their own.
class PrefInfo {
public:
    PrefInfo() = delete;

    template <typename T, typename Name>
    static T Get(const Pref<T, Name>& key) {
        return PrefValue<T>::Read(Store(), key.name, PrefValue<T>::Fallback(key.defaultValue));
    }
    // With the caller's own default in place of the key's.
    template <typename T, typename Name>
    static T Get(const Pref<T, Name>& key, typename PrefValue<T>::Param fallback) {
        return PrefValue<T>::Read(Store(), key.name, fallback);
    }
    template <typename T, typename Name>
    static void Set(const Pref<T, Name>& key, typename PrefValue<T>::Param value) {
        PrefValue<T>::Write(Store(), key.name, value);
    }

    // A counter's value, clamped to 0 and up (see Counter).
    template <typename Name>
    static int32_t GetCount(const Pref<int32_t, Name>& key) {
        return Counter::Clamped(Get(key));
    }
    // Adds `delta` to a counter, stopping at 0 and at the largest integer; returns the new count.
    template <typename Name>
    static int32_t AddCount(const Pref<int32_t, Name>& key, int32_t delta) {
        const int32_t count = Counter::Add(GetCount(key), delta);
        Set(key, count);
        return count;
    }

    // Plain values and counters.
    static int32_t GetCoin() { return GetCount(PrefKeys::COIN); }
    static void SetCoin(int32_t coin) { Set(PrefKeys::COIN, coin); }
    static int32_t GetTotalHint() { return GetCount(PrefKeys::TOTAL_HINT); }
    static void SetTotalHint(int32_t total) { Set(PrefKeys::TOTAL_HINT, total); }
    static int32_t GetTotalSkip() { return GetCount(PrefKeys::TOTAL_SKIP); }
    static void SetTotalSkip(int32_t total) { Set(PrefKeys::TOTAL_SKIP, total); }
    static int32_t GetTotalPlayTime() { return GetCount(PrefKeys::TOTAL_PLAY_TIME); }
    static void SetTotalPlayTime(int32_t total) { Set(PrefKeys::TOTAL_PLAY_TIME, total); }
    static void AddPlayTime() { AddCount(PrefKeys::TOTAL_PLAY_TIME, 1); }
    static int32_t GetGiftProgress() { return GetCount(PrefKeys::GIFT_PROGRESS); }
    static void SetGiftProgress(int32_t progress) { Set(PrefKeys::GIFT_PROGRESS, progress); }
    static void AddGiftProgress() { AddCount(PrefKeys::GIFT_PROGRESS, 1); }
    static int32_t GetEffectId() { return Get(PrefKeys::EFFECT_ID); }
    static void SetEffectId(int32_t id) { Set(PrefKeys::EFFECT_ID, id); }
    static int32_t GetLanguage() { return Get(PrefKeys::LANGUAGE); }
    static void SetLanguage(int32_t key) { Set(PrefKeys::LANGUAGE, key); }
    static int32_t GetTotalCut() { return GetCount(PrefKeys::TOTAL_CUT); }
    static void SetTotalCut(int32_t totalCut) { Set(PrefKeys::TOTAL_CUT, totalCut); }
    static void AddCut();
    static int32_t GetRewardAdCount() { return Get(PrefKeys::AD_COUNT); }
    // A count of 0 adds one to the stored count instead.
    static void SetRewardAdCount(int32_t count);

    // Stars over all modes, in one mode, and the best of one level.
    static int32_t GetTotalStar() { return GetCount(PrefKeys::TOTAL_STAR); }
    static void SetTotalStar(int32_t total) { Set(PrefKeys::TOTAL_STAR, total); }
    static int32_t GetTotalStar(GameMode mode) { return GetCount(PrefKeys::TOTAL_STAR_OF_MODE(mode)); }
    static void SetTotalStar(GameMode mode, int32_t total) { Set(PrefKeys::TOTAL_STAR_OF_MODE(mode), total); }
    static int32_t GetTotalStar(int32_t level, GameMode mode) {
        return Get(PrefKeys::TOTAL_STAR_OF_LEVEL(level, mode));
    }
    static void SetTotalStar(int32_t level, GameMode mode, int32_t total) {
        Set(PrefKeys::TOTAL_STAR_OF_LEVEL(level, mode), total);
    }
    // Chapters counted from 1 here: chapter c holds levels 16(c-1)+1 to 16c.
    static int32_t GetTotalStarChapter(int32_t chapter, GameMode mode) {
        return GetCount(PrefKeys::TOTAL_STAR_OF_CHAPTER(chapter, mode));
    }
    static void SetTotalStarChapter(int32_t chapter, GameMode mode, int32_t total) {
        Set(PrefKeys::TOTAL_STAR_OF_CHAPTER(chapter, mode), total);
    }

    // Adds a level's new stars to its mode, its chapter and the total over all modes.
    static void AddStars(int32_t level, GameMode mode, int32_t stars);

    static int32_t GetArchivementLevel(int32_t id) { return Get(PrefKeys::ACHIEVEMENT_LEVEL(id)); }
    // A level of 0 raises the stored level by one instead.
    static void SetArchivementLevel(int32_t id, int32_t level);

    // Flags, which are never cleared. Effect 0 is always owned.
    static bool IsEffectUnlocked(int32_t id);
    static void SetEffectUnlocked(int32_t id) { Set(PrefKeys::EFFECT_OWNED(id), true); }
    // Chapters counted from 0 here: chapter c holds levels 16c+1 to 16c+16; chapter 0 is always open.
    static bool GetChapterUnlock(int32_t chapter, GameMode mode);
    static void SetChapterUnlock(int32_t chapter, GameMode mode) {
        Set(PrefKeys::CHAPTER_UNLOCK(chapter, mode), true);
    }
    // MoveTheBox is always open; any non-zero value opens another mode.
    static bool GetModeUnlock(GameMode mode);
    static void SetModeUnlock(GameMode mode) { Set(PrefKeys::MODE_UNLOCK(mode), 1); }
    // Level 0 of MoveTheBox, the level before the first, counts as finished.
    static bool IsThisLevelFinished(int32_t level, GameMode mode);
    static void SetLevelFinished(int32_t level, GameMode mode) {
        Set(PrefKeys::LEVEL_FINISHED(mode, level), true);
    }
    // True for every level while the developer hint switch is on.
    static bool IsHintUsedForThisLevel(int32_t level, GameMode mode);
    static void SetLevelHint(int32_t level, GameMode mode) {
        Set(PrefKeys::LEVEL_HINT_USED(mode, level), true);
    }
    static bool GetRemindUpdate(int32_t code) { return Get(PrefKeys::REMIND_UPDATE(code)); }
    static void SetRemindUpdate(int32_t code) { Set(PrefKeys::REMIND_UPDATE(code), true); }

    // Progress per mode and level. An unopened mode reads 0 open levels, MoveTheBox at least 1.
    static int32_t GetTotalUnlockedLevel(GameMode mode);
    static void SetTotalUnlockedLevel(int32_t total, GameMode mode) {
        Set(PrefKeys::TOTAL_UNLOCKED_LEVEL(mode), total);
    }
    static int32_t GetSelectedLevel(GameMode mode) { return Get(PrefKeys::SELECTED_LEVEL(mode)); }
    static void SetSelectedLevel(int32_t level, GameMode mode) { Set(PrefKeys::SELECTED_LEVEL(mode), level); }
    // [unlocked, finished, skipped, fully finished]. The first level of the game is stored as unlocked
    // the first time it is read.
    static std::array<bool, 4> GetLevelStats(int32_t level, GameMode mode);
    static void SetLevelStats(int32_t level, GameMode mode, bool isUnlocked, bool isFinished, bool isSkipped,
                              bool isFullyFinished);
    // Index of the last hint segment revealed; -1 for none.
    static int32_t GetLevelSingleHint(int32_t level, GameMode mode) {
        return Get(PrefKeys::LEVEL_HINT_SEGMENT(mode, level));
    }
    static int32_t SetLevelSingleHint(int32_t level, GameMode mode, int32_t index);
    // Levels of the mode that are finished or skipped.
    static int32_t GetTotalFinishedLevel(GameMode mode);
    // False for an id outside the table of the hardest mode's thresholds.
    static bool IsHardestModeUnlocked(int32_t id);

    // Date-times.
    static DateTime GetLastTimePlay() { return Get(PrefKeys::LAST_TIME); }
    static void SetLastTimePlay(const DateTime& time) { Set(PrefKeys::LAST_TIME, time); }
    // 1 January 2014 is stored the first time it is read.
    static DateTime GetLastSpinTime();
    static void SetLastSpinTime(const DateTime& time) { Set(PrefKeys::LAST_SPIN_TIME, time); }

private:
    static PreferenceStore& Store();
};
