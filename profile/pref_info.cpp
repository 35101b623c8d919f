/*
 * Reads and writes the player's progress under the keys in PrefKeys, adding the rules a plain
 * lookup lacks: content open from the start, test switches that override stored values, and
 * defaults for damaged entries. The level questions build on each other: GetTotalFinishedLevel
 * combines the unlocked count with the flags of the highest open level, and IsHardestModeUnlocked
 * compares that total with a table. GetLevelStats and GetLastSpinTime can also write, storing a
 * first value when the key is missing.
 */
#include "profile/pref_info.h"

#include <memory>

#include "base/chapters.h"
#include "base/game_tables.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"

namespace {

constexpr int32_t TEST_MODE_UNLOCKED_LEVELS = 160;

}  // namespace

PreferenceStore& PrefInfo::Store() {
    if (PreferenceStore* current = PreferenceStore::Current()) {
        return *current;
    }
    // Nothing opened a profile on this thread: keep the game going on values that are not saved.
    thread_local std::unique_ptr<PreferenceStore> fallback;
    // Created once per thread, so the error is logged once and later calls share the same
    // in-memory values.
    if (!fallback) {
        Log::Current().Error(
            "PrefInfo: no profile is open; preferences are kept in memory and will not be saved");
        fallback = PreferenceStore::InMemory(Log::Current());
    }
    return *fallback;
}

void PrefInfo::AddCut() {
    AddCount(PrefKeys::TOTAL_CUT, 1);
}

void PrefInfo::AddStars(int32_t level, GameMode mode, int32_t stars) {
    // The same stars go into three totals (mode, whole game, chapter within the mode), which must
    // be raised together to stay consistent.
    AddCount(PrefKeys::TOTAL_STAR_OF_MODE(mode), stars);
    AddCount(PrefKeys::TOTAL_STAR, stars);
    AddCount(PrefKeys::TOTAL_STAR_OF_CHAPTER(Chapters::StarChapterOf(level), mode), stars);
}

void PrefInfo::SetRewardAdCount(int32_t count) {
    // A count of 0 means "one more than stored", so this call cannot reset the counter to 0.
    Set(PrefKeys::AD_COUNT, count == 0 ? GetRewardAdCount() + 1 : count);
}

void PrefInfo::SetArchivementLevel(int32_t id, int32_t level) {
    const auto key = PrefKeys::ACHIEVEMENT_LEVEL(id);
    // As with the ad count, 0 raises the stored level by one: a stored 2 becomes 3.
    Set(key, level == 0 ? Get(key) + 1 : level);
}

bool PrefInfo::IsEffectUnlocked(int32_t id) {
    // Effect 0 is owned from the start and needs no stored key.
    return id == 0 || Get(PrefKeys::EFFECT_OWNED(id));
}

bool PrefInfo::GetChapterUnlock(int32_t chapter, GameMode mode) {
    return GameTables::TEST_MODE || chapter == 0 || Get(PrefKeys::CHAPTER_UNLOCK(chapter, mode));
}

bool PrefInfo::GetModeUnlock(GameMode mode) {
    return GameTables::TEST_MODE || mode == GameMode::MoveTheBox || Get(PrefKeys::MODE_UNLOCK(mode)) != 0;
}

bool PrefInfo::IsThisLevelFinished(int32_t level, GameMode mode) {
    return GameTables::TEST_MODE || (level == 0 && mode == GameMode::MoveTheBox) ||
           Get(PrefKeys::LEVEL_FINISHED(mode, level));
}

bool PrefInfo::IsHintUsedForThisLevel(int32_t level, GameMode mode) {
    return GameTables::TEST_MODE_HINT || Get(PrefKeys::LEVEL_HINT_USED(mode, level));
}

int32_t PrefInfo::GetTotalUnlockedLevel(GameMode mode) {
    if (GameTables::TEST_MODE) {
        return TEST_MODE_UNLOCKED_LEVELS;
    }
    // MoveTheBox starts with one level open; other modes read 0 until something opens them.
    return Get(PrefKeys::TOTAL_UNLOCKED_LEVEL(mode), mode == GameMode::MoveTheBox ? 1 : 0);
}

std::array<bool, 4> PrefInfo::GetLevelStats(int32_t level, GameMode mode) {
    if (GameTables::TEST_MODE) {
        return {true, true, false, true};
    }
    const auto key = PrefKeys::LEVEL_STATS(level, mode);
    // The first level of MoveTheBox is stored as unlocked but not finished, skipped or fully
    // finished the first time it is asked about.
    if (level == 1 && mode == GameMode::MoveTheBox && !Store().HasKey(key.name)) {
        Set(key, "1000");
    }
    const std::string stats = Get(key);
    // Checked before indexing, since the four flags are read by position; a short value reads as
    // all false and is left in the store.
    if (stats.size() < key.defaultValue.size()) {
        ReportDamagedPref(key.name, stats, "which is too short for level statistics", key.defaultValue);
        return {false, false, false, false};
    }
    // Any character other than '0' counts as set, and characters past the fourth are ignored.
    return {stats[0] != '0', stats[1] != '0', stats[2] != '0', stats[3] != '0'};
}

void PrefInfo::SetLevelStats(int32_t level, GameMode mode, bool isUnlocked, bool isFinished, bool isSkipped,
                             bool isFullyFinished) {
    const std::array<char, 4> stats = {isUnlocked ? '1' : '0', isFinished ? '1' : '0', isSkipped ? '1' : '0',
                                       isFullyFinished ? '1' : '0'};
    // The order of the characters must match the indexes GetLevelStats reads: finished and skipped
    // give "1110".
    Set(PrefKeys::LEVEL_STATS(level, mode), std::string_view(stats.data(), stats.size()));
}

int32_t PrefInfo::SetLevelSingleHint(int32_t level, GameMode mode, int32_t index) {
    Set(PrefKeys::LEVEL_HINT_SEGMENT(mode, level), index);
    return index;
}

int32_t PrefInfo::GetTotalFinishedLevel(GameMode mode) {
    const int32_t unlocked = GetTotalUnlockedLevel(mode);
    // With nothing open there is no highest level to look up, and the subtraction below would give
    // -1.
    if (unlocked == 0) {
        return 0;
    }
    // Levels open one at a time, so only the highest open one can still be unplayed.
    const std::array<bool, 4> stats = GetLevelStats(unlocked, mode);
    // A skipped level counts as finished. With 5 levels open, "1000" on level 5 gives 4, while
    // "1100" or "1010" gives 5.
    return stats[1] || stats[2] ? unlocked : unlocked - 1;
}

bool PrefInfo::IsHardestModeUnlocked(int32_t id) {
    const auto& thresholds = GameTables::hardestModeUnlockedLevels;
    // The range tests run before the lookup, so a negative or too large id answers false instead
    // of reading outside the table.
    return id >= 0 && static_cast<size_t>(id) < thresholds.size() &&
           GetTotalFinishedLevel(GameMode::MoveTheBox) >= thresholds[static_cast<size_t>(id)];
}

DateTime PrefInfo::GetLastSpinTime() {
    // A missing time is stored on the first read, so later reads find a saved value.
    if (!Store().HasKey(PrefKeys::LAST_SPIN_TIME.name)) {
        Set(PrefKeys::LAST_SPIN_TIME, PrefValue<DateTime>::Fallback(PrefKeys::LAST_SPIN_TIME.defaultValue));
    }
    return Get(PrefKeys::LAST_SPIN_TIME);
}
