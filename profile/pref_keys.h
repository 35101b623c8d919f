#pragma once

#include <cstdint>
#include <string>

#include "base/game_mode.h"
#include "base/game_tables.h"
#include "platform/time/date_time.h"
#include "profile/pref.h"
#include "profile/pref_pattern.h"

// Every key of the player's profile, with the type of its value and what a missing key reads as.
// Stored profiles and the cloud record hold these names and read these defaults: never change one.
// A bool is a flag (an integer that only 1 sets); a date-time is kept as its text.
namespace PrefKeys {

// Counters and plain values.
inline constexpr Pref<int32_t> COIN{"Coin", 0};
inline constexpr Pref<int32_t> TOTAL_HINT{"TotalHint", 1};
inline constexpr Pref<int32_t> TOTAL_SKIP{"TotalSkip", 1};
// Level starts, not minutes: see TOTAL_TIME.
inline constexpr Pref<int32_t> TOTAL_PLAY_TIME{"Total_PlayTime", 0};
inline constexpr Pref<int32_t> TOTAL_CUT{"Total_Cut_All", 0};
// Minutes played.
inline constexpr Pref<float> TOTAL_TIME{"Total_Time", 0.0f};
inline constexpr Pref<int32_t> GIFT_PROGRESS{"Gift_Progress", 0};
inline constexpr Pref<int32_t> AD_COUNT{"AdCount", 0};
inline constexpr Pref<int32_t> EFFECT_ID{"Effect_Slice", 0};
inline constexpr Pref<int32_t> LANGUAGE{"Language_Key", 0};
inline constexpr Pref<int32_t> DAY_DAILY_CHALLENGE{"Day_DailyChallenge", 1};
inline constexpr Pref<std::string> FACEBOOK_GIFT{"Facebook_Gift", "000"};

// Stars over all modes, in one mode, the best of one level and those of a chapter counted from 1.
inline constexpr Pref<int32_t> TOTAL_STAR{"TotalStar", 0};
inline constexpr PrefPattern<int32_t, GameMode> TOTAL_STAR_OF_MODE{"TotalStar_{}", 0};
inline constexpr PrefPattern<int32_t, int32_t, GameMode> TOTAL_STAR_OF_LEVEL{"TotalStar_{}_{}", 0};
inline constexpr PrefPattern<int32_t, int32_t, GameMode> TOTAL_STAR_OF_CHAPTER{"TotalStar_Chapter_{}_{}", 0};

// Progress per mode, chapter and level. A missing TOTAL_UNLOCKED_LEVEL reads 1 for MoveTheBox (see
// PrefInfo::GetTotalUnlockedLevel); MODE_UNLOCK is open at any non-zero value.
inline constexpr PrefPattern<int32_t, GameMode> TOTAL_UNLOCKED_LEVEL{"TotalUnlockedLevel_{}", 0};
inline constexpr PrefPattern<int32_t, GameMode> MODE_UNLOCK{"Mode_Unlock_{}", 0};
inline constexpr PrefPattern<bool, int32_t, GameMode> CHAPTER_UNLOCK{"Chapter_Unlock_{}_{}", false};
inline constexpr PrefPattern<int32_t, GameMode> SELECTED_LEVEL{"Selected_{}_Level", 1};
// Four characters "0" or "1": unlocked, finished, skipped, fully finished.
inline constexpr PrefPattern<std::string, int32_t, GameMode> LEVEL_STATS{"LEVEL_{}_{}_STATS", "0000"};
inline constexpr PrefPattern<bool, GameMode, int32_t> LEVEL_FINISHED{"Finish_{}_Level{}", false};
// Index of the last hint segment revealed; -1 for none.
inline constexpr PrefPattern<int32_t, GameMode, int32_t> LEVEL_HINT_SEGMENT{"Multiple_Hint_{}_Level{}", -1};
inline constexpr PrefPattern<bool, GameMode, int32_t> LEVEL_HINT_USED{"Hint_{}_Level{}", false};

// Ids of slice effects, achievements, daily-challenge days and version codes.
inline constexpr PrefPattern<bool, int32_t> EFFECT_OWNED{"Effect_{}", false};
// Callers give their own default: the videos the effect asks for.
inline constexpr PrefPattern<int32_t, int32_t> EFFECT_AD_REMAIN{"EffectAdRemain_ID_{}", 0};
inline constexpr PrefPattern<int32_t, int32_t> ACHIEVEMENT_LEVEL{"Archivement_{}_Level", 0};
inline constexpr PrefPattern<bool, int32_t> DAILY_DAY_UNLOCK{"Daily_Day_{}", false};
inline constexpr PrefPattern<bool, int32_t> REMIND_UPDATE{"RemindUpdate_Version_{}", false};

// Date-times.
inline constexpr Pref<DateTime> LAST_TIME{"Last_Time", {1900, 1, 1}};
inline constexpr Pref<DateTime> LAST_SPIN_TIME{"Last_Spin_Time", {2014, 1, 1}};
inline constexpr Pref<DateTime> NEXT_LEVEL_TIME{"Next_Level_Time", {1900, 1, 1, GameTables::dailyWaitTime}};
// Callers give their own default: the time it is now.
inline constexpr Pref<DateTime> LAST_LEVEL_TIME{"Last_Level_Time", {1, 1, 1}};
inline constexpr Pref<DateTime> LAST_FACEBOOK_TIME{"Last_Facebook_Time", {1, 1, 1}};

// Settings that nothing in the game changes yet.
inline constexpr Pref<int32_t> SELECTED_EVENT{"SelectedEvent", 0};
inline constexpr Pref<bool> FACEBOOK_SERVICE{"FACEBOOK_SERVICE", true};
inline constexpr Pref<int32_t> FACEBOOK_SERVICE_LEVEL{"FACEBOOK_SERVICE_LEVEL", 300};
inline constexpr Pref<int32_t> FACEBOOK_SERVICE_FREQUENT{"FACEBOOK_SERVICE_FREQUENT", 10};
inline constexpr Pref<int32_t> SHOW_AD_DELAY{"Show_Ad_Delay", 120};
inline constexpr Pref<int32_t> HARDEST_MODE_PHASE{"Hardest_Mode_Phase", 0};

// Start-up, demonstrations of locked modes and the rating prompt. DEFAULT_MODE is a GameMode number;
// the free demonstrations are 0 before, 1 while they run and 2 once they are over.
inline constexpr Pref<int32_t> DEFAULT_MODE{"DefaultMode", 0};
inline constexpr Pref<bool> FIRST_TRY{"FirstTry", false};
inline constexpr Pref<int32_t> CHECK_MODE_UNLOCK{"CheckModeUnlock", 0};
inline constexpr Pref<int32_t> RESCUE_FREE_DEMO{"RescueFreeDemo", 0};
inline constexpr Pref<int32_t> RESCUE_FIRST{"RescueFirst", 0};
inline constexpr Pref<int32_t> KILL_FREE_DEMO{"KillFreeDemo", 0};
inline constexpr Pref<int32_t> KILL_FIRST{"KillFirst", 0};
inline constexpr Pref<int32_t> RATE{"Rate", 0};
inline constexpr Pref<int32_t> DID_RATE_AT_LEVEL_50{"DidRateAtLevel_50", 0};
inline constexpr Pref<int32_t> DID_RATE_AT_LEVEL_110{"DidRateAtLevel_110", 0};
inline constexpr Pref<int32_t> DAILY_SPIN_UNLOCK{"DailySpin_Unlock", 0};
inline constexpr Pref<int32_t> UNLOCK_DAILY_CHALLENGE{"Unlock_DailyChallenge", 0};

// Tutorials and one-time pointers, set once they have been shown.
inline constexpr Pref<int32_t> SLICE_LIMIT_TUTORIAL{"IsSliceLitmitTutorialShown", 0};
inline constexpr PrefPattern<int32_t, GameMode> MODE_TUTORIAL{"Tutorial_1_{}", 0};
inline constexpr Pref<int32_t> NO_CUT_BLOCK_TUTORIAL{"Tutorial_NoCutBlock", 0};
inline constexpr Pref<int32_t> REWIND_TUTORIAL{"Tutorial_rewind", 0};
inline constexpr Pref<int32_t> TUT_RETRY{"Tut_Retry", 0};
inline constexpr Pref<int32_t> TUT_HINT{"Tut_Hint", 0};
inline constexpr Pref<int32_t> TUT_SKIP{"Tut_Skip", 0};
inline constexpr Pref<int32_t> TUT_SHOP{"Tut_Shop", 0};
inline constexpr Pref<int32_t> GIFT_TUTORIAL{"Gift_Tutorial", 0};
inline constexpr Pref<int32_t> FIRST_REMIND_SPIN{"FirstRemindSpin", 0};
inline constexpr Pref<int32_t> FIRST_NOTIFICATION{"FirstNotification", 0};

// Social actions taken. LIKE_FANPAGE is another key than LIKE_FAN_PAGE, kept only by the cloud record.
inline constexpr Pref<int32_t> SHARE_GAME{"ShareGame", 0};
inline constexpr Pref<int32_t> INVITE_GAME{"InviteGame", 0};
inline constexpr Pref<int32_t> LIKE_FAN_PAGE{"LikeFanPage", 0};
inline constexpr Pref<int32_t> LIKE_FANPAGE{"LikeFanpage", 0};

// The sound, music and vibration switches.
inline constexpr Pref<bool> SOUND_ON{"SoundOn", true};
inline constexpr Pref<bool> MUSIC_ON{"MusicOn", true};
inline constexpr Pref<bool> MUSIC{"Music", true};
inline constexpr Pref<bool> VIBRATION{"Vibration", true};

}  // namespace PrefKeys
