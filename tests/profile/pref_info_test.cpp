/*
 * Checks how player progress and settings pass between PrefInfo and the profile store, through
 * both its named functions and its general Get and Set with a key. These functions take no store:
 * they work on the profile that the fixture has opened. A test can therefore write through
 * PrefInfo and look at the raw entry with store->Find, or plant a raw entry and read it through
 * PrefInfo. What is pinned down is the defaults, the stored names and forms, the treatment of
 * damaged texts, the test-mode switches and the limits of the counters.
 */
#include "profile/pref_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <thread>

#include "base/game_tables.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "tests/support/temp_dir.h"

namespace {

using Stats = std::array<bool, 4>;
using Value = PreferenceStore::Value;

// Opens a new profile in a temporary directory for each test, so every test starts without
// entries. The log is captured so that tests can assert what was reported, or that nothing was.
class PrefInfoTest : public ::testing::Test {
protected:
    PrefInfoTest() { log.Capture(); }
    ~PrefInfoTest() override {
        // These switches are static and would carry over into the next test. The destructor runs
        // even when an assertion ends a test early, which a reset at the end of the test body
        // would not survive.
        GameTables::TEST_MODE = false;
        GameTables::TEST_MODE_HINT = false;
    }

    // The order of the members matters. The store is opened with a path in dir and with log, so
    // both must exist before it, and destruction in reverse closes the store while they are still
    // there.
    TempDir dir;
    Log log;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenProfile(dir.File("profile.db"), log);
};

TEST_F(PrefInfoTest, FreshProfileDescribesANewPlayerAndReadsWriteNothing) {
    EXPECT_EQ(PrefInfo::GetCoin(), 0);
    EXPECT_EQ(PrefInfo::GetTotalHint(), 1);
    EXPECT_EQ(PrefInfo::GetTotalSkip(), 1);
    EXPECT_EQ(PrefInfo::GetTotalPlayTime(), 0);
    EXPECT_EQ(PrefInfo::GetTotalCut(), 0);
    EXPECT_EQ(PrefInfo::Get(PrefKeys::TOTAL_TIME), 0.0f);
    EXPECT_EQ(PrefInfo::GetEffectId(), 0);
    EXPECT_EQ(PrefInfo::Get(PrefKeys::DAY_DAILY_CHALLENGE), 1);
    EXPECT_EQ(PrefInfo::GetTotalStar(), 0);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox), 1);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::CollectAllStar), 0);
    EXPECT_EQ(PrefInfo::GetSelectedLevel(GameMode::KillThemAll), 1);
    EXPECT_EQ(PrefInfo::GetLevelSingleHint(3, GameMode::MoveTheBox), -1);
    // No entry exists, so the caller's own fallback of 7 comes back. The key is built from the
    // effect's number, which gives each effect an entry of its own.
    EXPECT_EQ(PrefInfo::Get(PrefKeys::EFFECT_AD_REMAIN(4), 7), 7);
    EXPECT_EQ(PrefInfo::Get(PrefKeys::FACEBOOK_GIFT), "000");
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::MoveTheBox));
    EXPECT_FALSE(PrefInfo::GetModeUnlock(GameMode::CollectAllStar));
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(0, GameMode::HelpStickman));
    EXPECT_FALSE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
    EXPECT_TRUE(PrefInfo::IsEffectUnlocked(0));
    EXPECT_FALSE(PrefInfo::IsEffectUnlocked(1));
    EXPECT_TRUE(PrefInfo::IsThisLevelFinished(0, GameMode::MoveTheBox));
    EXPECT_FALSE(PrefInfo::IsThisLevelFinished(0, GameMode::CollectAllStar));
    EXPECT_FALSE(PrefInfo::IsHintUsedForThisLevel(1, GameMode::MoveTheBox));
    EXPECT_FALSE(PrefInfo::IsHardestModeUnlocked(0));
    EXPECT_TRUE(PrefInfo::Get(PrefKeys::FACEBOOK_SERVICE));
    EXPECT_EQ(PrefInfo::Get(PrefKeys::FACEBOOK_SERVICE_LEVEL), 300);
    EXPECT_EQ(PrefInfo::Get(PrefKeys::FACEBOOK_SERVICE_FREQUENT), 10);
    EXPECT_EQ(PrefInfo::Get(PrefKeys::SHOW_AD_DELAY), 120);
    // The time keys do not share one default: this one starts on 1 January 1900, the next on 2
    // January, and the third at the smallest date. Giving them a common value would change what a
    // new player's profile reads as.
    EXPECT_EQ(PrefInfo::GetLastTimePlay(), DateTime(1900, 1, 1));
    EXPECT_EQ(PrefInfo::Get(PrefKeys::NEXT_LEVEL_TIME), DateTime(1900, 1, 2));
    EXPECT_EQ(PrefInfo::Get(PrefKeys::LAST_FACEBOOK_TIME), DateTime::MinValue());
    const DateTime now(2024, 3, 4, 5, 6, 7);
    // This key is read with a fallback from the caller, unlike the times above it, so a missing
    // entry gives back whatever time was passed.
    EXPECT_EQ(PrefInfo::Get(PrefKeys::LAST_LEVEL_TIME, now), now);
    EXPECT_TRUE(PrefInfo::Get(PrefKeys::SOUND_ON));
    EXPECT_TRUE(PrefInfo::Get(PrefKeys::MUSIC_ON));
    EXPECT_TRUE(PrefInfo::Get(PrefKeys::MUSIC));
    EXPECT_TRUE(PrefInfo::Get(PrefKeys::VIBRATION));
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::CollectAllStar), (Stats{false, false, false, false}));

    // Two reads that do store their default, the stats of level 1 in MoveTheBox and the last spin
    // time, are not made above. Either one would leave an entry here.
    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefInfoTest, FirstLevelOfTheGameIsStoredAsUnlockedWhenFirstRead) {
    // Reading is what creates the entry: level 1 of this mode starts open, and the text \"1000\"
    // is written at that moment. Other levels read as four unset flags.
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::MoveTheBox), (Stats{true, false, false, false}));
    EXPECT_EQ(store->Find("LEVEL_1_MoveTheBox_STATS"), Value(std::string("1000")));

    PrefInfo::SetLevelStats(1, GameMode::MoveTheBox, true, true, false, true);
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::MoveTheBox), (Stats{true, true, false, true}));
}

// The four flags are stored in the order of the arguments, one character each. The cases of the
// finished-level test show their use: the first marks an open level, the second a finished one and
// the third a skipped one.
TEST_F(PrefInfoTest, LevelStatsAreFourFlagCharacters) {
    PrefInfo::SetLevelStats(4, GameMode::KillThemAll, true, true, false, false);
    EXPECT_EQ(store->Find("LEVEL_4_KillThemAll_STATS"), Value(std::string("1100")));

    // Any character other than '0' reads as set, and anything after the fourth is ignored.
    store->SetString("LEVEL_9_easter_STATS", "0x0 extra");
    EXPECT_EQ(PrefInfo::GetLevelStats(9, GameMode::easter), (Stats{false, true, false, true}));
}

// Passing 0 to these setters adds one to the stored value instead of storing 0, while any other
// number tested here is stored as it is. A caller therefore cannot reset such a counter by passing
// 0.
TEST_F(PrefInfoTest, ZeroMeansOneMore) {
    PrefInfo::SetRewardAdCount(0);
    // The second 0 tells adding from storing a fixed 1: the count goes from nothing to 1 and then
    // to 2.
    PrefInfo::SetRewardAdCount(0);
    EXPECT_EQ(store->Find("AdCount"), Value(2));
    PrefInfo::SetRewardAdCount(7);
    EXPECT_EQ(store->Find("AdCount"), Value(7));

    PrefInfo::SetArchivementLevel(2, 0);
    EXPECT_EQ(store->Find("Archivement_2_Level"), Value(1));
    PrefInfo::SetArchivementLevel(2, 5);
    EXPECT_EQ(PrefInfo::GetArchivementLevel(2), 5);

    PrefInfo::AddCut();
    PrefInfo::AddCut();
    EXPECT_EQ(store->Find("Total_Cut_All"), Value(2));
}

// The result is the number of open levels, less one if the highest of them has been neither
// finished nor skipped. With 5 open, \"1100\" and \"1010\" give 5, while \"1000\" or no stats give
// 4. With none open the result stays 0 and does not drop to -1.
TEST_F(PrefInfoTest, TotalFinishedLevelCountsTheHighestOpenLevelOnlyOncePlayed) {
    struct Case {
        const char* name;
        int32_t unlocked;
        const char* statsOfHighest;
        int32_t expected;
    };
    const Case cases[] = {
        {"highest finished", 5, "1100", 5},    {"highest skipped", 5, "1010", 5},
        {"highest unplayed", 5, "1000", 4},    {"highest without stats", 5, nullptr, 4},
        {"mode never entered", 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the stats of the case before, which would otherwise be read by a case that plants
        // none.
        store->DeleteAll();
        PrefInfo::SetTotalUnlockedLevel(c.unlocked, GameMode::DestroyTheShapes);
        if (c.statsOfHighest != nullptr) {
            // The key names level 5 because that is the highest open level in each case that has
            // stats. A case with another number needs another key.
            store->SetString("LEVEL_5_DestroyTheShapes_STATS", c.statsOfHighest);
        }
        EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::DestroyTheShapes), c.expected);
    }
    store->DeleteAll();
    // A new profile has one open level in this mode, and it is unplayed, so 1 - 1 gives 0. The
    // mode below has none open and gives 0 directly.
    EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::MoveTheBox), 0);
    EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::CollectAllStar), 0);
}

// A stored 2 opens a mode but not a chapter. Making both checks alike would change what an
// existing profile holding such a value opens.
TEST_F(PrefInfoTest, FlagsOfModesAndChaptersReadNonOneValuesDifferently) {
    store->SetInt("Mode_Unlock_CollectAllStar", 2);
    store->SetInt("Chapter_Unlock_3_CollectAllStar", 2);
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::CollectAllStar));
    EXPECT_FALSE(PrefInfo::GetChapterUnlock(3, GameMode::CollectAllStar));
}

TEST_F(PrefInfoTest, SpinTimeIsStoredWhenFirstRead) {
    // The first read stores its default as well as returning it, as text with the year first and a
    // 24 hour clock. The setter below then replaces that entry.
    EXPECT_EQ(PrefInfo::GetLastSpinTime(), DateTime(2014, 1, 1));
    EXPECT_EQ(store->Find("Last_Spin_Time"), Value(std::string("2014-01-01 00:00:00")));

    const DateTime spun(2024, 6, 7, 8, 9, 10);
    PrefInfo::SetLastSpinTime(spun);
    EXPECT_EQ(PrefInfo::GetLastSpinTime(), spun);
}

// Guards the names under which values are kept. A player's profile holds these exact texts, so
// renaming one would make the saved value read as missing and fall back to its default. Odd
// spellings are part of the names and have to stay.
TEST_F(PrefInfoTest, EveryKeyIsStoredUnderItsOwnName) {
    const DateTime time(2023, 4, 5, 6, 7, 8);
    const std::string timeText = "2023-04-05 06:07:08";
    struct Case {
        std::function<void()> write;
        // Written out as text and not taken from PrefKeys, since a name compared with itself would
        // never show a change.
        const char* key;
        // The expected entry also shows the stored form: flags are kept as the integers 1 and 0,
        // and times as text.
        Value stored;
    };
    // The numbers mostly differ from row to row, so that a value landing under the wrong key is
    // noticed. Two of the names, LikeFanPage and LikeFanpage, differ only in the case of one
    // letter and must remain separate entries. The rows that write a time capture it by reference,
    // which holds because they run inside this test. A new key needs a row here to be covered.
    const std::vector<Case> cases = {
        {[] { PrefInfo::SetCoin(11); }, "Coin", 11},
        {[] { PrefInfo::SetTotalHint(12); }, "TotalHint", 12},
        {[] { PrefInfo::SetTotalSkip(13); }, "TotalSkip", 13},
        {[] { PrefInfo::SetTotalPlayTime(14); }, "Total_PlayTime", 14},
        {[] { PrefInfo::SetTotalCut(15); }, "Total_Cut_All", 15},
        {[] { PrefInfo::Set(PrefKeys::TOTAL_TIME, 1.5f); }, "Total_Time", 1.5f},
        {[] { PrefInfo::SetGiftProgress(16); }, "Gift_Progress", 16},
        {[] { PrefInfo::SetEffectId(17); }, "Effect_Slice", 17},
        {[] { PrefInfo::SetEffectUnlocked(3); }, "Effect_3", 1},
        {[] { PrefInfo::Set(PrefKeys::EFFECT_AD_REMAIN(3), 18); }, "EffectAdRemain_ID_3", 18},
        {[] { PrefInfo::SetTotalStar(19); }, "TotalStar", 19},
        {[] { PrefInfo::SetTotalStar(GameMode::CollectAllStar, 20); }, "TotalStar_CollectAllStar", 20},
        {[] { PrefInfo::SetTotalStar(5, GameMode::CollectAllStar, 3); }, "TotalStar_5_CollectAllStar", 3},
        {[] { PrefInfo::SetTotalStarChapter(2, GameMode::TimeLimit, 21); }, "TotalStar_Chapter_2_TimeLimit",
         21},
        {[] { PrefInfo::SetChapterUnlock(2, GameMode::TimeLimit); }, "Chapter_Unlock_2_TimeLimit", 1},
        {[] { PrefInfo::SetTotalUnlockedLevel(22, GameMode::HelpStickman); },
         "TotalUnlockedLevel_HelpStickman", 22},
        {[] { PrefInfo::SetSelectedLevel(23, GameMode::HelpStickman); }, "Selected_HelpStickman_Level", 23},
        {[] { PrefInfo::SetLevelFinished(24, GameMode::challenge); }, "Finish_challenge_Level24", 1},
        {[] { PrefInfo::SetLevelSingleHint(25, GameMode::hardest, 2); }, "Multiple_Hint_hardest_Level25", 2},
        {[] { PrefInfo::SetLevelHint(26, GameMode::halloween); }, "Hint_halloween_Level26", 1},
        {[] { PrefInfo::SetModeUnlock(GameMode::christmas); }, "Mode_Unlock_christmas", 1},
        {[] { PrefInfo::SetArchivementLevel(7, 3); }, "Archivement_7_Level", 3},
        {[] { PrefInfo::SetLanguage(4); }, "Language_Key", 4},
        {[] { PrefInfo::Set(PrefKeys::DAY_DAILY_CHALLENGE, 27); }, "Day_DailyChallenge", 27},
        {[] { PrefInfo::Set(PrefKeys::DAILY_DAY_UNLOCK(28), true); }, "Daily_Day_28", 1},
        {[] { PrefInfo::SetRemindUpdate(29); }, "RemindUpdate_Version_29", 1},
        {[] { PrefInfo::Set(PrefKeys::FACEBOOK_GIFT, "101"); }, "Facebook_Gift", std::string("101")},
        {[&] { PrefInfo::Set(PrefKeys::NEXT_LEVEL_TIME, time); }, "Next_Level_Time", timeText},
        {[&] { PrefInfo::Set(PrefKeys::LAST_LEVEL_TIME, time); }, "Last_Level_Time", timeText},
        {[&] { PrefInfo::SetLastTimePlay(time); }, "Last_Time", timeText},
        {[&] { PrefInfo::Set(PrefKeys::LAST_FACEBOOK_TIME, time); }, "Last_Facebook_Time", timeText},
        {[] { PrefInfo::Set(PrefKeys::SELECTED_EVENT, 3); }, "SelectedEvent", 3},
        {[] { PrefInfo::Set(PrefKeys::FACEBOOK_SERVICE, false); }, "FACEBOOK_SERVICE", 0},
        {[] { PrefInfo::Set(PrefKeys::FACEBOOK_SERVICE_LEVEL, 30); }, "FACEBOOK_SERVICE_LEVEL", 30},
        {[] { PrefInfo::Set(PrefKeys::FACEBOOK_SERVICE_FREQUENT, 31); }, "FACEBOOK_SERVICE_FREQUENT", 31},
        {[] { PrefInfo::Set(PrefKeys::SHOW_AD_DELAY, 32); }, "Show_Ad_Delay", 32},
        {[] { PrefInfo::Set(PrefKeys::HARDEST_MODE_PHASE, 33); }, "Hardest_Mode_Phase", 33},
        // The keys that the game's parts read and write themselves.
        {[] { PrefInfo::Set(PrefKeys::DEFAULT_MODE, 4); }, "DefaultMode", 4},
        {[] { PrefInfo::Set(PrefKeys::FIRST_TRY, true); }, "FirstTry", 1},
        {[] { PrefInfo::Set(PrefKeys::CHECK_MODE_UNLOCK, 1); }, "CheckModeUnlock", 1},
        {[] { PrefInfo::Set(PrefKeys::RESCUE_FREE_DEMO, 2); }, "RescueFreeDemo", 2},
        {[] { PrefInfo::Set(PrefKeys::RESCUE_FIRST, 1); }, "RescueFirst", 1},
        {[] { PrefInfo::Set(PrefKeys::KILL_FREE_DEMO, 2); }, "KillFreeDemo", 2},
        {[] { PrefInfo::Set(PrefKeys::KILL_FIRST, 1); }, "KillFirst", 1},
        {[] { PrefInfo::Set(PrefKeys::RATE, 1); }, "Rate", 1},
        {[] { PrefInfo::Set(PrefKeys::DID_RATE_AT_LEVEL_50, 1); }, "DidRateAtLevel_50", 1},
        {[] { PrefInfo::Set(PrefKeys::DID_RATE_AT_LEVEL_110, 1); }, "DidRateAtLevel_110", 1},
        {[] { PrefInfo::Set(PrefKeys::DAILY_SPIN_UNLOCK, 1); }, "DailySpin_Unlock", 1},
        {[] { PrefInfo::Set(PrefKeys::UNLOCK_DAILY_CHALLENGE, 1); }, "Unlock_DailyChallenge", 1},
        {[] { PrefInfo::Set(PrefKeys::SLICE_LIMIT_TUTORIAL, 1); }, "IsSliceLitmitTutorialShown", 1},
        {[] { PrefInfo::Set(PrefKeys::MODE_TUTORIAL(GameMode::KillThemAll), 1); }, "Tutorial_1_KillThemAll",
         1},
        {[] { PrefInfo::Set(PrefKeys::NO_CUT_BLOCK_TUTORIAL, 1); }, "Tutorial_NoCutBlock", 1},
        {[] { PrefInfo::Set(PrefKeys::REWIND_TUTORIAL, 1); }, "Tutorial_rewind", 1},
        {[] { PrefInfo::Set(PrefKeys::TUT_RETRY, 1); }, "Tut_Retry", 1},
        {[] { PrefInfo::Set(PrefKeys::TUT_HINT, 1); }, "Tut_Hint", 1},
        {[] { PrefInfo::Set(PrefKeys::TUT_SKIP, 1); }, "Tut_Skip", 1},
        {[] { PrefInfo::Set(PrefKeys::TUT_SHOP, 1); }, "Tut_Shop", 1},
        {[] { PrefInfo::Set(PrefKeys::GIFT_TUTORIAL, 1); }, "Gift_Tutorial", 1},
        {[] { PrefInfo::Set(PrefKeys::FIRST_REMIND_SPIN, 1); }, "FirstRemindSpin", 1},
        {[] { PrefInfo::Set(PrefKeys::FIRST_NOTIFICATION, 1); }, "FirstNotification", 1},
        {[] { PrefInfo::Set(PrefKeys::SHARE_GAME, 1); }, "ShareGame", 1},
        {[] { PrefInfo::Set(PrefKeys::INVITE_GAME, 1); }, "InviteGame", 1},
        {[] { PrefInfo::Set(PrefKeys::LIKE_FAN_PAGE, 1); }, "LikeFanPage", 1},
        {[] { PrefInfo::Set(PrefKeys::LIKE_FANPAGE, 1); }, "LikeFanpage", 1},
        {[] { PrefInfo::Set(PrefKeys::SOUND_ON, false); }, "SoundOn", 0},
        {[] { PrefInfo::Set(PrefKeys::MUSIC_ON, false); }, "MusicOn", 0},
        {[] { PrefInfo::Set(PrefKeys::MUSIC, false); }, "Music", 0},
        {[] { PrefInfo::Set(PrefKeys::VIBRATION, false); }, "Vibration", 0},
    };
    for (const Case& c : cases) {
        c.write();
        // Checked right after its own write, so a failure names the key at fault, even if a later
        // row were to overwrite it.
        EXPECT_EQ(store->Find(c.key), c.stored) << c.key;
    }
    // No two keys share a name, so each value is still there after all the writes.
    EXPECT_EQ(store->Entries().size(), cases.size());
    // The three overloads read the total over all modes, one mode and one level. Their values 19,
    // 20 and 3 differ, so an overload that read another's key would fail.
    EXPECT_EQ(PrefInfo::GetTotalStar(), 19);
    EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::CollectAllStar), 20);
    EXPECT_EQ(PrefInfo::GetTotalStar(5, GameMode::CollectAllStar), 3);
    EXPECT_EQ(PrefInfo::Get(PrefKeys::NEXT_LEVEL_TIME), time);
    // The fallback is the smallest date, so getting the stored time back proves that the entry was
    // used.
    EXPECT_EQ(PrefInfo::Get(PrefKeys::LAST_LEVEL_TIME, DateTime::MinValue()), time);
    EXPECT_FALSE(PrefInfo::Get(PrefKeys::FACEBOOK_SERVICE));
}

// With the switch on, the answers are fixed and the store is passed by: 160 open levels, and the
// same stats for whichever level is asked for. Nothing may be written, or a test session would
// leave false progress in the profile.
TEST_F(PrefInfoTest, TestModeOpensEverythingWithoutTouchingTheStore) {
    GameTables::TEST_MODE = true;
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::KillThemAll), 160);
    // Outside test mode this read would store \"1000\" for the first level. Here it must not,
    // which the check for an empty store below confirms.
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::MoveTheBox), (Stats{true, true, false, true}));
    EXPECT_EQ(PrefInfo::GetLevelStats(77, GameMode::TimeLimit), (Stats{true, true, false, true}));
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(5, GameMode::CollectAllStar));
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::HelpStickman));
    EXPECT_TRUE(PrefInfo::IsThisLevelFinished(12, GameMode::DestroyTheShapes));
    EXPECT_FALSE(PrefInfo::IsHintUsedForThisLevel(12, GameMode::DestroyTheShapes));
    EXPECT_TRUE(store->Entries().empty());

    GameTables::TEST_MODE = false;
    // The hint switch works apart from the other one: it makes hints count as used but does not
    // make levels count as finished. That is why the first switch is turned off before this part.
    GameTables::TEST_MODE_HINT = true;
    EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(12, GameMode::DestroyTheShapes));
    EXPECT_FALSE(PrefInfo::IsThisLevelFinished(12, GameMode::DestroyTheShapes));
}

// A text that cannot be read gives the same default as a damaged one of its kind, is reported as
// one error and stays in the store unchanged. Reading never repairs it, so the original text
// remains there to be looked at.
TEST_F(PrefInfoTest, DamagedTextsReadAsTheirDefaultsAndAreLogged) {
    struct Case {
        const char* key;
        const char* text;
        // Does the read itself and compares the result, so the read that logs the error happens
        // when this is called.
        std::function<bool()> readsDefault;
    };
    const DateTime now(2024, 1, 2, 3, 4, 5);
    // The texts fail in different ways: too few flags, a word, a day that February does not have,
    // another date layout, and a date without its time. The last row passes its own fallback, and
    // the damaged entry must give that back.
    const std::vector<Case> cases = {
        {"LEVEL_3_MoveTheBox_STATS", "10",
         [] {
             return PrefInfo::GetLevelStats(3, GameMode::MoveTheBox) == Stats{false, false, false, false};
         }},
        {"LEVEL_1_MoveTheBox_STATS", "",
         [] {
             return PrefInfo::GetLevelStats(1, GameMode::MoveTheBox) == Stats{false, false, false, false};
         }},
        {"Next_Level_Time", "yesterday",
         [] { return PrefInfo::Get(PrefKeys::NEXT_LEVEL_TIME) == DateTime(1900, 1, 2); }},
        {"Last_Time", "2014-02-30 00:00:00",
         [] { return PrefInfo::GetLastTimePlay() == DateTime(1900, 1, 1); }},
        {"Last_Spin_Time", "1/1/2014", [] { return PrefInfo::GetLastSpinTime() == DateTime(2014, 1, 1); }},
        {"Last_Facebook_Time", "",
         [] { return PrefInfo::Get(PrefKeys::LAST_FACEBOOK_TIME) == DateTime::MinValue(); }},
        {"Last_Level_Time", "2024-01-02",
         [&] { return PrefInfo::Get(PrefKeys::LAST_LEVEL_TIME, now) == now; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The count below is for this case alone, so lines from the case before have to go first.
        log.ClearLines();
        store->SetString(c.key, c.text);
        EXPECT_TRUE(c.readsDefault());
        // An assertion, because the checks after it index the first line. Exactly one line also
        // means that a single read does not report the same damage twice.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
        EXPECT_TRUE(log.Contains(std::string(c.key) + " holds \"" + c.text + "\"")) << log.Lines()[0].text;
        EXPECT_EQ(store->Find(c.key), Value(std::string(c.text)));
    }
}

// Uses a plain TEST, since the fixture would open a profile and there would be nothing to show.
// The suite has another name than PrefInfoTest because GoogleTest does not allow TEST and TEST_F
// to share one.
TEST(PrefInfo, WithoutAnOpenProfileValuesLiveInMemoryAfterOneLoggedError) {
    // A thread of its own, so that the stand-in store does not outlive this test.
    int32_t coin = 0;
    // Filled inside the thread and checked after it has been joined. The lines are copied out
    // because the Log ends with the thread's function.
    std::vector<Log::Line> lines;
    std::thread([&] {
        Log log;
        log.Capture();
        PrefInfo::SetCoin(3);
        PrefInfo::SetTotalHint(4);
        // Two writes and this read all lack a profile, yet only one error is expected. The value 3
        // comes back, so the writes were kept in memory.
        coin = PrefInfo::GetCoin();
        lines = log.Lines();
    }).join();
    EXPECT_EQ(coin, 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Log::Level::Error);
}

}  // namespace

namespace {

// Counters stop at the largest integer when added to, and a coin count below zero reads as 0.
// Plain addition would overflow, which is undefined for signed integers in C++, and a wrapped
// total would turn a rich player's coins negative.
TEST_F(PrefInfoTest, CountersStopAtTheIntegerLimitsInsteadOfWrappingRound) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    struct Case {
        const char* name;
        const char* key;
        int32_t stored;
        // Empty for the start-up case, where the bad value is already stored and the read alone
        // has to bring it up to 0.
        std::function<void()> add;
        std::function<int32_t()> read;
        int32_t expected;
    };
    // For example, 50 added to MAX - 7 would go 43 past the limit and gives MAX instead, while 3
    // plus MIN falls below zero and gives 0. One AddStars call for level 20 raises three totals:
    // all modes, its mode and chapter 2. Each has its own row, so a missing limit on any of them
    // shows. GetTotalStar is wrapped in a lambda because it is overloaded and its bare name would
    // be ambiguous.
    const std::vector<Case> cases = {
        {"coins plus a win", "Coin", MAX - 7, [] { PrefInfo::AddCount(PrefKeys::COIN, 50); },
         PrefInfo::GetCoin, MAX},
        {"coins below zero at start-up", "Coin", MIN, [] {}, PrefInfo::GetCoin, 0},
        {"a spending below zero", "Coin", 3, [] { PrefInfo::AddCount(PrefKeys::COIN, MIN); },
         PrefInfo::GetCoin, 0},
        {"gift progress", "Gift_Progress", MAX, PrefInfo::AddGiftProgress, PrefInfo::GetGiftProgress, MAX},
        {"total cuts", "Total_Cut_All", MAX, PrefInfo::AddCut, PrefInfo::GetTotalCut, MAX},
        {"level starts", "Total_PlayTime", MAX, PrefInfo::AddPlayTime, PrefInfo::GetTotalPlayTime, MAX},
        {"stars over all modes", "TotalStar", MAX, [] { PrefInfo::AddStars(20, GameMode::MoveTheBox, 3); },
         [] { return PrefInfo::GetTotalStar(); }, MAX},
        {"stars of a mode", "TotalStar_MoveTheBox", MAX,
         [] { PrefInfo::AddStars(20, GameMode::MoveTheBox, 3); },
         [] { return PrefInfo::GetTotalStar(GameMode::MoveTheBox); }, MAX},
        {"stars of a chapter", "TotalStar_Chapter_2_MoveTheBox", MAX,
         [] { PrefInfo::AddStars(20, GameMode::MoveTheBox, 3); },
         [] { return PrefInfo::GetTotalStarChapter(2, GameMode::MoveTheBox); }, MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the planted value as the only entry, so totals raised by an earlier row cannot
        // affect this one.
        store->DeleteAll();
        store->SetInt(c.key, c.stored);
        c.add();
        EXPECT_EQ(c.read(), c.expected);
    }
}

}  // namespace
