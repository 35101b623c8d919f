#include "profile/pref_info.h"

#include <memory>
#include <optional>

#include "flow/controller.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "profile/pref_key.h"

namespace {

constexpr std::string_view DEFAULT_STATS = "0000";
constexpr int32_t TEST_MODE_UNLOCKED_LEVELS = 160;

PreferenceStore& Store() {
    if (PreferenceStore* current = PreferenceStore::Current()) {
        return *current;
    }
    // Nothing opened a profile on this thread: keep the game going on values that are not saved.
    thread_local std::unique_ptr<PreferenceStore> fallback;
    if (!fallback) {
        Log::Current().Error(
            "PrefInfo: no profile is open; preferences are kept in memory and will not be saved");
        fallback = PreferenceStore::InMemory(Log::Current());
    }
    return *fallback;
}

int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
    return Store().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}

bool IsSet(std::string_view key) {
    return Store().GetInt(key) == 1;
}

void SetFlag(std::string_view key) {
    Store().SetInt(key, 1);
}

// A text that no writer of the game produces reads as the default, so one damaged value cannot stop
// the game; the log keeps what was found.
void ReportDamaged(std::string_view key, std::string_view text, std::string_view problem,
                   std::string_view replacement) {
    Log::Current().Error("Preference " + std::string(key) + " holds \"" + std::string(text) + "\", " +
                         std::string(problem) + "; reading it as " + std::string(replacement));
}

DateTime GetDateTime(std::string_view key, const DateTime& defaultValue) {
    const std::string text = Store().GetString(key, defaultValue.ToText());
    if (const std::optional<DateTime> time = DateTime::Parse(text)) {
        return *time;
    }
    ReportDamaged(key, text, "which is not a date-time", defaultValue.ToText());
    return defaultValue;
}

void SetDateTime(std::string_view key, const DateTime& time) {
    Store().SetString(key, time.ToText());
}

}  // namespace

int32_t PrefInfo::GetPreference(std::string_view key, int32_t defaultValue) {
    return GetInt(key, defaultValue);
}

void PrefInfo::SetPreference(std::string_view key, int32_t value) {
    SetInt(key, value);
}

int32_t PrefInfo::GetCoin() {
    return GetInt("Coin");
}

void PrefInfo::SetCoin(int32_t coin) {
    SetInt("Coin", coin);
}

int32_t PrefInfo::GetTotalHint() {
    return GetInt("TotalHint", 1);
}

void PrefInfo::SetTotalHint(int32_t total) {
    SetInt("TotalHint", total);
}

int32_t PrefInfo::GetTotalSkip() {
    return GetInt("TotalSkip", 1);
}

void PrefInfo::SetTotalSkip(int32_t total) {
    SetInt("TotalSkip", total);
}

int32_t PrefInfo::GetTotalPlayTime() {
    return GetInt("Total_PlayTime");
}

void PrefInfo::SetTotalPlayTime(int32_t total) {
    SetInt("Total_PlayTime", total);
}

int32_t PrefInfo::GetGiftProgress() {
    return GetInt("Gift_Progress");
}

void PrefInfo::SetGiftProgress(int32_t progress) {
    SetInt("Gift_Progress", progress);
}

int32_t PrefInfo::GetEffectId() {
    return GetInt("Effect_Slice");
}

void PrefInfo::SetEffectId(int32_t id) {
    SetInt("Effect_Slice", id);
}

int32_t PrefInfo::GetLanguage() {
    return GetInt("Language_Key");
}

void PrefInfo::SetLanguage(int32_t key) {
    SetInt("Language_Key", key);
}

int32_t PrefInfo::GetDayDailyChallenge() {
    return GetInt("Day_DailyChallenge", 1);
}

void PrefInfo::SetDayDailyChallenge(int32_t day) {
    SetInt("Day_DailyChallenge", day);
}

int32_t PrefInfo::GetTotalCut() {
    return GetInt("Total_Cut_All");
}

void PrefInfo::SetTotalCut(int32_t totalCut) {
    SetInt("Total_Cut_All", totalCut);
}

void PrefInfo::AddCut() {
    SetTotalCut(GetTotalCut() + 1);
}

float PrefInfo::GetTotalTime() {
    return Store().GetFloat("Total_Time");
}

void PrefInfo::SetTotalTime(float total) {
    Store().SetFloat("Total_Time", total);
}

int32_t PrefInfo::GetRewardAdCount() {
    return GetInt("AdCount");
}

void PrefInfo::SetRewardAdCount(int32_t count) {
    SetInt("AdCount", count == 0 ? GetRewardAdCount() + 1 : count);
}

int32_t PrefInfo::GetTotalStar() {
    return GetInt("TotalStar");
}

void PrefInfo::SetTotalStar(int32_t total) {
    SetInt("TotalStar", total);
}

int32_t PrefInfo::GetTotalStar(GameMode mode) {
    return GetInt(PrefKey("TotalStar_", mode));
}

void PrefInfo::SetTotalStar(GameMode mode, int32_t total) {
    SetInt(PrefKey("TotalStar_", mode), total);
}

int32_t PrefInfo::GetTotalStar(int32_t level, GameMode mode) {
    return GetInt(PrefKey("TotalStar_", level, "_", mode));
}

void PrefInfo::SetTotalStar(int32_t level, GameMode mode, int32_t total) {
    SetInt(PrefKey("TotalStar_", level, "_", mode), total);
}

int32_t PrefInfo::GetTotalStarChapter(int32_t chapter, GameMode mode) {
    return GetInt(PrefKey("TotalStar_Chapter_", chapter, "_", mode));
}

void PrefInfo::SetTotalStarChapter(int32_t chapter, GameMode mode, int32_t total) {
    SetInt(PrefKey("TotalStar_Chapter_", chapter, "_", mode), total);
}

int32_t PrefInfo::GetArchivementLevel(int32_t id) {
    return GetInt(PrefKey("Archivement_", id, "_Level"));
}

void PrefInfo::SetArchivementLevel(int32_t id, int32_t level) {
    SetInt(PrefKey("Archivement_", id, "_Level"), level == 0 ? GetArchivementLevel(id) + 1 : level);
}

int32_t PrefInfo::GetEffectAdRemain(int32_t id, int32_t defaultValue) {
    return GetInt(PrefKey("EffectAdRemain_ID_", id), defaultValue);
}

void PrefInfo::SetEffectAdRemain(int32_t id, int32_t value) {
    SetInt(PrefKey("EffectAdRemain_ID_", id), value);
}

bool PrefInfo::IsEffectUnlocked(int32_t id) {
    return id == 0 || IsSet(PrefKey("Effect_", id));
}

void PrefInfo::SetEffectUnlocked(int32_t id) {
    SetFlag(PrefKey("Effect_", id));
}

bool PrefInfo::GetChapterUnlock(int32_t chapter, GameMode mode) {
    return Controller::TEST_MODE || chapter == 0 || IsSet(PrefKey("Chapter_Unlock_", chapter, "_", mode));
}

void PrefInfo::SetChapterUnlock(int32_t chapter, GameMode mode) {
    SetFlag(PrefKey("Chapter_Unlock_", chapter, "_", mode));
}

bool PrefInfo::GetModeUnlock(GameMode mode) {
    return Controller::TEST_MODE || mode == GameMode::MoveTheBox ||
           GetInt(PrefKey("Mode_Unlock_", mode)) != 0;
}

void PrefInfo::SetModeUnlock(GameMode mode) {
    SetFlag(PrefKey("Mode_Unlock_", mode));
}

bool PrefInfo::IsThisLevelFinished(int32_t level, GameMode mode) {
    return Controller::TEST_MODE || (level == 0 && mode == GameMode::MoveTheBox) ||
           IsSet(PrefKey("Finish_", mode, "_Level", level));
}

void PrefInfo::SetLevelFinished(int32_t level, GameMode mode) {
    SetFlag(PrefKey("Finish_", mode, "_Level", level));
}

bool PrefInfo::IsHintUsedForThisLevel(int32_t level, GameMode mode) {
    return Controller::TEST_MODE_HINT || IsSet(PrefKey("Hint_", mode, "_Level", level));
}

void PrefInfo::SetLevelHint(int32_t level, GameMode mode) {
    SetFlag(PrefKey("Hint_", mode, "_Level", level));
}

bool PrefInfo::IsDailyDayUnlock(int32_t day) {
    return IsSet(PrefKey("Daily_Day_", day));
}

void PrefInfo::SetDailyDayUnlock(int32_t day) {
    SetFlag(PrefKey("Daily_Day_", day));
}

bool PrefInfo::GetRemindUpdate(int32_t code) {
    return IsSet(PrefKey("RemindUpdate_Version_", code));
}

void PrefInfo::SetRemindUpdate(int32_t code) {
    SetFlag(PrefKey("RemindUpdate_Version_", code));
}

int32_t PrefInfo::GetTotalUnlockedLevel(GameMode mode) {
    if (Controller::TEST_MODE) {
        return TEST_MODE_UNLOCKED_LEVELS;
    }
    return GetInt(PrefKey("TotalUnlockedLevel_", mode), mode == GameMode::MoveTheBox ? 1 : 0);
}

void PrefInfo::SetTotalUnlockedLevel(int32_t total, GameMode mode) {
    SetInt(PrefKey("TotalUnlockedLevel_", mode), total);
}

int32_t PrefInfo::GetSelectedLevel(GameMode mode) {
    return GetInt(PrefKey("Selected_", mode, "_Level"), 1);
}

void PrefInfo::SetSelectedLevel(int32_t level, GameMode mode) {
    SetInt(PrefKey("Selected_", mode, "_Level"), level);
}

std::array<bool, 4> PrefInfo::GetLevelStats(int32_t level, GameMode mode) {
    if (Controller::TEST_MODE) {
        return {true, true, false, true};
    }
    PreferenceStore& store = Store();
    const PrefKey key("LEVEL_", level, "_", mode, "_STATS");
    if (level == 1 && mode == GameMode::MoveTheBox && !store.HasKey(key)) {
        store.SetString(key, "1000");
    }
    const std::string stats = store.GetString(key, DEFAULT_STATS);
    if (stats.size() < DEFAULT_STATS.size()) {
        ReportDamaged(key, stats, "which is too short for level statistics", DEFAULT_STATS);
        return {false, false, false, false};
    }
    return {stats[0] != '0', stats[1] != '0', stats[2] != '0', stats[3] != '0'};
}

void PrefInfo::SetLevelStats(int32_t level, GameMode mode, bool isUnlocked, bool isFinished, bool isSkipped,
                             bool isFullyFinished) {
    const std::array<char, 4> stats = {isUnlocked ? '1' : '0', isFinished ? '1' : '0', isSkipped ? '1' : '0',
                                       isFullyFinished ? '1' : '0'};
    Store().SetString(PrefKey("LEVEL_", level, "_", mode, "_STATS"),
                      std::string_view(stats.data(), stats.size()));
}

int32_t PrefInfo::GetLevelSingleHint(int32_t level, GameMode mode) {
    return GetInt(PrefKey("Multiple_Hint_", mode, "_Level", level), -1);
}

int32_t PrefInfo::SetLevelSingleHint(int32_t level, GameMode mode, int32_t index) {
    SetInt(PrefKey("Multiple_Hint_", mode, "_Level", level), index);
    return index;
}

int32_t PrefInfo::GetTotalFinishedLevel(GameMode mode) {
    const int32_t unlocked = GetTotalUnlockedLevel(mode);
    if (unlocked == 0) {
        return 0;
    }
    // Levels open one at a time, so only the highest open one can still be unplayed.
    const std::array<bool, 4> stats = GetLevelStats(unlocked, mode);
    return stats[1] || stats[2] ? unlocked : unlocked - 1;
}

bool PrefInfo::IsHardestModeUnlocked(int32_t id) {
    const auto& thresholds = Controller::hardestModeUnlockedLevels;
    return id >= 0 && static_cast<size_t>(id) < thresholds.size() &&
           GetTotalFinishedLevel(GameMode::MoveTheBox) >= thresholds[static_cast<size_t>(id)];
}

DateTime PrefInfo::GetLastTimePlay() {
    return GetDateTime("Last_Time", DateTime(1900, 1, 1));
}

void PrefInfo::SetLastTimePlay(const DateTime& time) {
    SetDateTime("Last_Time", time);
}

DateTime PrefInfo::GetLastSpinTime() {
    const DateTime firstSpin(2014, 1, 1);
    if (!Store().HasKey("Last_Spin_Time")) {
        SetDateTime("Last_Spin_Time", firstSpin);
    }
    return GetDateTime("Last_Spin_Time", firstSpin);
}

void PrefInfo::SetLastSpinTime(const DateTime& time) {
    SetDateTime("Last_Spin_Time", time);
}

DateTime PrefInfo::GetNextReadyTime() {
    return GetDateTime("Next_Level_Time", DateTime(1900, 1, 1).AddHours(Controller::dailyWaitTime));
}

void PrefInfo::SetNextReadyTime(const DateTime& time) {
    SetDateTime("Next_Level_Time", time);
}

DateTime PrefInfo::GetLastTimeFacebook() {
    return GetDateTime("Last_Facebook_Time", DateTime::MinValue());
}

void PrefInfo::SetLastTimeFacebook(const DateTime& time) {
    SetDateTime("Last_Facebook_Time", time);
}

DateTime PrefInfo::GetLastLevelTime(const DateTime& now) {
    return GetDateTime("Last_Level_Time", now);
}

void PrefInfo::SetLastLevelTime(const DateTime& time) {
    SetDateTime("Last_Level_Time", time);
}

std::string PrefInfo::DidReceiveAllFacebookGift() {
    return Store().GetString("Facebook_Gift", "000");
}

void PrefInfo::SetReceiveAllFacebookGift(std::string_view state) {
    Store().SetString("Facebook_Gift", state);
}

int32_t PrefInfo::GetSelectedEvent() {
    return GetInt("SelectedEvent");
}

void PrefInfo::SetSelectedEvent(int32_t mode) {
    SetInt("SelectedEvent", mode);
}

bool PrefInfo::GetFacebookService() {
    return GetInt("FACEBOOK_SERVICE", 1) == 1;
}

void PrefInfo::SetFacebookService(bool state) {
    SetInt("FACEBOOK_SERVICE", state ? 1 : 0);
}

int32_t PrefInfo::GetFacebookServiceLevel() {
    return GetInt("FACEBOOK_SERVICE_LEVEL", 300);
}

void PrefInfo::SetFacebookServiceLevel(int32_t level) {
    SetInt("FACEBOOK_SERVICE_LEVEL", level);
}

int32_t PrefInfo::GetFacebookServiceFrequent() {
    return GetInt("FACEBOOK_SERVICE_FREQUENT", 10);
}

void PrefInfo::SetFacebookServiceFrequent(int32_t time) {
    SetInt("FACEBOOK_SERVICE_FREQUENT", time);
}

int32_t PrefInfo::GetShowAdDelay() {
    return GetInt("Show_Ad_Delay", 120);
}

void PrefInfo::SetShowAdDelay(int32_t delay) {
    SetInt("Show_Ad_Delay", delay);
}

int32_t PrefInfo::GetHardestModePhase() {
    return GetInt("Hardest_Mode_Phase");
}

void PrefInfo::SetHardestModePhase(int32_t phase) {
    SetInt("Hardest_Mode_Phase", phase);
}
