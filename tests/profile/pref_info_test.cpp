#include "profile/pref_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "flow/controller.h"
#include "platform/log/log.h"
#include "platform/store/preference_store.h"
#include "tests/support/temp_dir.h"

namespace {

using Stats = std::array<bool, 4>;
using Value = PreferenceStore::Value;

class PrefInfoTest : public ::testing::Test {
protected:
    PrefInfoTest() { log.Capture(); }
    ~PrefInfoTest() override {
        Controller::TEST_MODE = false;
        Controller::TEST_MODE_HINT = false;
    }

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
    EXPECT_EQ(PrefInfo::GetTotalTime(), 0.0f);
    EXPECT_EQ(PrefInfo::GetEffectId(), 0);
    EXPECT_EQ(PrefInfo::GetDayDailyChallenge(), 1);
    EXPECT_EQ(PrefInfo::GetTotalStar(), 0);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox), 1);
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::CollectAllStar), 0);
    EXPECT_EQ(PrefInfo::GetSelectedLevel(GameMode::KillThemAll), 1);
    EXPECT_EQ(PrefInfo::GetLevelSingleHint(3, GameMode::MoveTheBox), -1);
    EXPECT_EQ(PrefInfo::GetEffectAdRemain(4, 7), 7);
    EXPECT_EQ(PrefInfo::DidReceiveAllFacebookGift(), "000");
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
    EXPECT_TRUE(PrefInfo::GetFacebookService());
    EXPECT_EQ(PrefInfo::GetFacebookServiceLevel(), 300);
    EXPECT_EQ(PrefInfo::GetFacebookServiceFrequent(), 10);
    EXPECT_EQ(PrefInfo::GetShowAdDelay(), 120);
    EXPECT_EQ(PrefInfo::GetHardestModePhase(), 0);
    EXPECT_EQ(PrefInfo::GetLastTimePlay(), DateTime(1900, 1, 1));
    EXPECT_EQ(PrefInfo::GetNextReadyTime(), DateTime(1900, 1, 2));
    EXPECT_EQ(PrefInfo::GetLastTimeFacebook(), DateTime::MinValue());
    const DateTime now(2024, 3, 4, 5, 6, 7);
    EXPECT_EQ(PrefInfo::GetLastLevelTime(now), now);
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::CollectAllStar), (Stats{false, false, false, false}));

    EXPECT_TRUE(store->Entries().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefInfoTest, FirstLevelOfTheGameIsStoredAsUnlockedWhenFirstRead) {
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::MoveTheBox), (Stats{true, false, false, false}));
    EXPECT_EQ(store->Find("LEVEL_1_MoveTheBox_STATS"), Value(std::string("1000")));

    PrefInfo::SetLevelStats(1, GameMode::MoveTheBox, true, true, false, true);
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::MoveTheBox), (Stats{true, true, false, true}));
}

TEST_F(PrefInfoTest, LevelStatsAreFourFlagCharacters) {
    PrefInfo::SetLevelStats(4, GameMode::KillThemAll, true, true, false, false);
    EXPECT_EQ(store->Find("LEVEL_4_KillThemAll_STATS"), Value(std::string("1100")));

    // Any character other than '0' reads as set, and anything after the fourth is ignored.
    store->SetString("LEVEL_9_easter_STATS", "0x0 extra");
    EXPECT_EQ(PrefInfo::GetLevelStats(9, GameMode::easter), (Stats{false, true, false, true}));
}

TEST_F(PrefInfoTest, ZeroMeansOneMore) {
    PrefInfo::SetRewardAdCount(0);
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
        store->DeleteAll();
        PrefInfo::SetTotalUnlockedLevel(c.unlocked, GameMode::DestroyTheShapes);
        if (c.statsOfHighest != nullptr) {
            store->SetString("LEVEL_5_DestroyTheShapes_STATS", c.statsOfHighest);
        }
        EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::DestroyTheShapes), c.expected);
    }
    store->DeleteAll();
    EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::MoveTheBox), 0);
    EXPECT_EQ(PrefInfo::GetTotalFinishedLevel(GameMode::CollectAllStar), 0);
}

TEST_F(PrefInfoTest, FlagsOfModesAndChaptersReadNonOneValuesDifferently) {
    store->SetInt("Mode_Unlock_CollectAllStar", 2);
    store->SetInt("Chapter_Unlock_3_CollectAllStar", 2);
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::CollectAllStar));
    EXPECT_FALSE(PrefInfo::GetChapterUnlock(3, GameMode::CollectAllStar));
}

TEST_F(PrefInfoTest, SpinTimeIsStoredWhenFirstRead) {
    EXPECT_EQ(PrefInfo::GetLastSpinTime(), DateTime(2014, 1, 1));
    EXPECT_EQ(store->Find("Last_Spin_Time"), Value(std::string("2014-01-01 00:00:00")));

    const DateTime spun(2024, 6, 7, 8, 9, 10);
    PrefInfo::SetLastSpinTime(spun);
    EXPECT_EQ(PrefInfo::GetLastSpinTime(), spun);
}

TEST_F(PrefInfoTest, EveryAccessorUsesItsOwnKey) {
    const DateTime time(2023, 4, 5, 6, 7, 8);
    const std::string timeText = "2023-04-05 06:07:08";
    struct Case {
        std::function<void()> write;
        const char* key;
        Value stored;
    };
    const std::vector<Case> cases = {
        {[] { PrefInfo::SetCoin(11); }, "Coin", 11},
        {[] { PrefInfo::SetTotalHint(12); }, "TotalHint", 12},
        {[] { PrefInfo::SetTotalSkip(13); }, "TotalSkip", 13},
        {[] { PrefInfo::SetTotalPlayTime(14); }, "Total_PlayTime", 14},
        {[] { PrefInfo::SetTotalCut(15); }, "Total_Cut_All", 15},
        {[] { PrefInfo::SetTotalTime(1.5f); }, "Total_Time", 1.5f},
        {[] { PrefInfo::SetGiftProgress(16); }, "Gift_Progress", 16},
        {[] { PrefInfo::SetEffectId(17); }, "Effect_Slice", 17},
        {[] { PrefInfo::SetEffectUnlocked(3); }, "Effect_3", 1},
        {[] { PrefInfo::SetEffectAdRemain(3, 18); }, "EffectAdRemain_ID_3", 18},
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
        {[] { PrefInfo::SetDayDailyChallenge(27); }, "Day_DailyChallenge", 27},
        {[] { PrefInfo::SetDailyDayUnlock(28); }, "Daily_Day_28", 1},
        {[] { PrefInfo::SetRemindUpdate(29); }, "RemindUpdate_Version_29", 1},
        {[] { PrefInfo::SetReceiveAllFacebookGift("101"); }, "Facebook_Gift", std::string("101")},
        {[&] { PrefInfo::SetNextReadyTime(time); }, "Next_Level_Time", timeText},
        {[&] { PrefInfo::SetLastLevelTime(time); }, "Last_Level_Time", timeText},
        {[&] { PrefInfo::SetLastTimePlay(time); }, "Last_Time", timeText},
        {[&] { PrefInfo::SetLastTimeFacebook(time); }, "Last_Facebook_Time", timeText},
        {[] { PrefInfo::SetSelectedEvent(3); }, "SelectedEvent", 3},
        {[] { PrefInfo::SetFacebookService(false); }, "FACEBOOK_SERVICE", 0},
        {[] { PrefInfo::SetFacebookServiceLevel(30); }, "FACEBOOK_SERVICE_LEVEL", 30},
        {[] { PrefInfo::SetFacebookServiceFrequent(31); }, "FACEBOOK_SERVICE_FREQUENT", 31},
        {[] { PrefInfo::SetShowAdDelay(32); }, "Show_Ad_Delay", 32},
        {[] { PrefInfo::SetHardestModePhase(33); }, "Hardest_Mode_Phase", 33},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(store->Find(c.key), c.stored) << c.key;
    }
    // No two accessors share a key, so each value is still there after all the writes.
    EXPECT_EQ(store->Entries().size(), cases.size());
    EXPECT_EQ(PrefInfo::GetTotalStar(), 19);
    EXPECT_EQ(PrefInfo::GetTotalStar(GameMode::CollectAllStar), 20);
    EXPECT_EQ(PrefInfo::GetTotalStar(5, GameMode::CollectAllStar), 3);
    EXPECT_EQ(PrefInfo::GetNextReadyTime(), time);
    EXPECT_EQ(PrefInfo::GetLastLevelTime(DateTime::MinValue()), time);
    EXPECT_FALSE(PrefInfo::GetFacebookService());
}

TEST_F(PrefInfoTest, TestModeOpensEverythingWithoutTouchingTheStore) {
    Controller::TEST_MODE = true;
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::KillThemAll), 160);
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::MoveTheBox), (Stats{true, true, false, true}));
    EXPECT_EQ(PrefInfo::GetLevelStats(77, GameMode::TimeLimit), (Stats{true, true, false, true}));
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(5, GameMode::CollectAllStar));
    EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::HelpStickman));
    EXPECT_TRUE(PrefInfo::IsThisLevelFinished(12, GameMode::DestroyTheShapes));
    EXPECT_FALSE(PrefInfo::IsHintUsedForThisLevel(12, GameMode::DestroyTheShapes));
    EXPECT_TRUE(store->Entries().empty());

    Controller::TEST_MODE = false;
    Controller::TEST_MODE_HINT = true;
    EXPECT_TRUE(PrefInfo::IsHintUsedForThisLevel(12, GameMode::DestroyTheShapes));
    EXPECT_FALSE(PrefInfo::IsThisLevelFinished(12, GameMode::DestroyTheShapes));
}

TEST_F(PrefInfoTest, DamagedTextsReadAsTheirDefaultsAndAreLogged) {
    struct Case {
        const char* key;
        const char* text;
        std::function<bool()> readsDefault;
    };
    const DateTime now(2024, 1, 2, 3, 4, 5);
    const std::vector<Case> cases = {
        {"LEVEL_3_MoveTheBox_STATS", "10",
         [] {
             return PrefInfo::GetLevelStats(3, GameMode::MoveTheBox) == Stats{false, false, false, false};
         }},
        {"LEVEL_1_MoveTheBox_STATS", "",
         [] {
             return PrefInfo::GetLevelStats(1, GameMode::MoveTheBox) == Stats{false, false, false, false};
         }},
        {"Next_Level_Time", "yesterday", [] { return PrefInfo::GetNextReadyTime() == DateTime(1900, 1, 2); }},
        {"Last_Time", "2014-02-30 00:00:00",
         [] { return PrefInfo::GetLastTimePlay() == DateTime(1900, 1, 1); }},
        {"Last_Spin_Time", "1/1/2014", [] { return PrefInfo::GetLastSpinTime() == DateTime(2014, 1, 1); }},
        {"Last_Facebook_Time", "", [] { return PrefInfo::GetLastTimeFacebook() == DateTime::MinValue(); }},
        {"Last_Level_Time", "2024-01-02", [&] { return PrefInfo::GetLastLevelTime(now) == now; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.ClearLines();
        store->SetString(c.key, c.text);
        EXPECT_TRUE(c.readsDefault());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
        EXPECT_TRUE(log.Contains(std::string(c.key) + " holds \"" + c.text + "\"")) << log.Lines()[0].text;
        EXPECT_EQ(store->Find(c.key), Value(std::string(c.text)));
    }
}

TEST(PrefInfo, WithoutAnOpenProfileValuesLiveInMemoryAfterOneLoggedError) {
    // A thread of its own, so that the stand-in store does not outlive this test.
    int32_t coin = 0;
    std::vector<Log::Line> lines;
    std::thread([&] {
        Log log;
        log.Capture();
        PrefInfo::SetCoin(3);
        PrefInfo::SetTotalHint(4);
        coin = PrefInfo::GetCoin();
        lines = log.Lines();
    }).join();
    EXPECT_EQ(coin, 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, Log::Level::Error);
}

}  // namespace
