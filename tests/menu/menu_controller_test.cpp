/*
 * Checks the menu's camera framing, spin countdown, daily buttons, statistics, gift bar and back
 * handling, and the switches of the settings panel. The tests use a small scene with just the
 * nodes the controller is given here, and mostly call its methods directly without stepping
 * frames. Input goes in through the profile or public fields, and the results are read from the
 * controller's texts, fill and nodes. Tests that write the profile do so before the SetUp or
 * update call that reads it.
 */
#include "menu/menu_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interface/back_button.h"
#include "localisation/language.h"
#include "localisation/language_manager.h"
#include "panels/exit.h"
#include "panels/settings.h"
#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "profile/pref_info.h"
#include "tests/support/temp_dir.h"

namespace {

// The folder is declared before the game, so it exists when the profile is opened and is removed
// only after the game is destroyed.
struct Menu {
    TempDir dir;
    std::unique_ptr<Game> game = std::make_unique<Game>(Game::Settings{.profilePath = dir.File("p.db")});
    MenuController* menu = nullptr;

    Menu() {
        Scene& scene = game->scene();
        scene.CreateNode("Services").AddComponent<BackButton>();
        scene.CreateNode("Main Camera").AddComponent<Camera>();
        menu = &scene.CreateNode("Menu").AddComponent<MenuController>();
        menu->dailyButtn = &scene.CreateNode("Daily");
        menu->dailySpinBtn = &scene.CreateNode("Spin");
        menu->levelList = &scene.CreateNode("Levels");
        menu->exit = &scene.CreateNode("Exit").AddComponent<Exit>();
        // Starts hidden, so a later IsShown must come from the back handling.
        menu->exit->node().SetActive(false);
    }
};

TEST(MenuController, FramesTheScreenShape) {
    struct Case {
        PixelSize screen;
        float size;
    };
    // The size does not simply grow with the height of the screen: a ratio of about 2.17 gives
    // 5.82 and 1.78 gives 5.0, but a square screen gives 5.2.
    for (const Case c : {Case{{1080, 2340}, 5.82f}, Case{{1080, 1920}, 5.0f}, Case{{1000, 1000}, 5.2f}}) {
        Menu m;
        // The shape has to be set before Init, which frames the camera from it.
        m.menu->screen = c.screen;
        m.menu->Init();
        EXPECT_FLOAT_EQ(Camera::Main()->orthographicSize, c.size) << c.screen.height;
    }
}

// Hours and minutes are padded to two digits and seconds are dropped: 5 h 7 min 30 s reads 05 and
// 07.
TEST(MenuController, SpinCountdownText) {
    EXPECT_EQ(MenuController::SpinCountdownText(5 * 3600 + 7 * 60 + 30),
              "05<size=7>h</size> 07<size=7>m</size>");
    EXPECT_EQ(MenuController::SpinCountdownText(12 * 3600 + 45 * 60),
              "12<size=7>h</size> 45<size=7>m</size>");
}

TEST(MenuController, CountsDownToMidnightOncePerSecond) {
    Menu m;
    // From 18:52:00 to midnight is 5 h 8 min, or 5 * 3600 + 8 * 60 = 18480 seconds.
    m.menu->SetSpinReady(DateTime(2024, 3, 1, 18, 52, 0));
    EXPECT_FLOAT_EQ(m.menu->spinTimeLeft, 18480.0f);
    // A second and a frame, so the sum of float frame times is surely past the second.
    for (int i = 0; i < 61; ++i) {
        m.game->Step(1.0 / 60.0);
    }
    // The extra frame takes nothing more off, because time goes down in whole seconds. 18479
    // seconds are 5 h 7 min 59 s, so the minutes already read 07.
    EXPECT_FLOAT_EQ(m.menu->spinTimeLeft, 18479.0f);
    EXPECT_EQ(m.menu->spinTimerText, "05<size=7>h</size> 07<size=7>m</size>");
}

TEST(MenuController, DailyButtonsFollowTheOpenLevels) {
    struct Case {
        int open;
        bool spin, daily;
    };
    // The rows sit on both sides of each limit: the spin appears from 10 open levels and the daily
    // button from 55.
    for (const Case c :
         {Case{9, false, false}, Case{10, true, false}, Case{54, true, false}, Case{55, true, true}}) {
        Menu m;
        PrefInfo::SetTotalUnlockedLevel(c.open, GameMode::MoveTheBox);
        m.menu->SetUp(false);
        EXPECT_EQ(m.menu->dailySpinBtn->activeSelf(), c.spin) << c.open;
        EXPECT_EQ(m.menu->dailyButtn->activeSelf(), c.daily) << c.open;
    }
}

TEST(MenuController, StatisticsAndGiftBar) {
    Menu m;
    PrefInfo::SetTotalCut(321);
    PrefInfo::SetTotalStar(17);
    PrefInfo::SetGiftProgress(50);
    m.menu->SetUp(false);
    // This scene has no LanguageManager, so the text key itself stands where the word would be.
    EXPECT_EQ(m.menu->totalCutText, "321 Cuts_text");
    EXPECT_EQ(m.menu->totalMedalText, "17 medals_text");
    // The bar is full at 40, so 50 counts as ready, and 10 further down fills 10 / 40 = 0.25.
    EXPECT_TRUE(m.menu->isGiftReady);
    PrefInfo::SetGiftProgress(10);
    m.menu->SetGiftProgress();
    EXPECT_FLOAT_EQ(m.menu->giftFill, 0.25f);
    EXPECT_FALSE(m.menu->isGiftReady);
}

// One thing takes the singular where the language has one; the rest, and languages without, keep the plural.
TEST(MenuController, StatisticsCountInTheWordsOfTheShippedTables) {
    struct Case {
        Language language;
        int count;
        std::string cuts, medals, levels;
    };
    const std::vector<Case> cases = {
        {Language::EN, 1, "1 cut", "1 medal", "1 level"},
        {Language::EN, 0, "0 cuts", "0 medals", "0 levels"},
        {Language::EN, 2, "2 cuts", "2 medals", "2 levels"},
        {Language::DE, 1, "1 Schnitt", "1 Medaille", "1 Level"},
        {Language::DE, 2, "2 Schnitte", "2 Medaillen", "2 Level"},
        {Language::JP, 1, "1 回カット", "1 個のメダル", "1 レベル"},
        {Language::CN, 1, "1 次切割", "1 枚奖牌", "1 个关卡"},
    };
    for (const Case& c : cases) {
        Menu m;
        PrefInfo::SetLanguage(static_cast<int32_t>(c.language));
        // Made after the language is stored, so that it starts in the language of this row.
        LanguageManager languages;
        PrefInfo::SetTotalCut(c.count);
        PrefInfo::SetTotalStar(c.count);
        // The highest open level is not finished yet, so one more is opened than the count
        // expected: 2 open levels read as 1 level.
        PrefInfo::SetTotalUnlockedLevel(c.count + 1, GameMode::MoveTheBox);
        m.menu->UpdateAchievement();
        EXPECT_EQ(m.menu->totalCutText, c.cuts);
        EXPECT_EQ(m.menu->totalMedalText, c.medals);
        EXPECT_EQ(m.menu->totalLevelText, c.levels);
    }
}

TEST(MenuController, BackInTheModeListOpensExitAndInTheLevelListReturns) {
    Menu m;
    // Starts in the level list, so the first back closes just that and the second, now in the mode
    // list, opens the exit panel.
    m.menu->SetUp(true);
    m.menu->OnBack();
    EXPECT_FALSE(m.menu->levelList->activeSelf());
    EXPECT_FALSE(m.menu->exit->IsShown());
    m.menu->OnBack();
    EXPECT_TRUE(m.menu->exit->IsShown());
}

TEST(Settings, SwitchesStoreTheirKeys) {
    // Used here for its game and profile; the menu itself plays no part.
    Menu m;
    auto& settings = m.game->scene().CreateNode("Settings").AddComponent<Settings>();
    settings.muteObj = &m.game->scene().CreateNode("Mute");
    settings.unmuteObj = &m.game->scene().CreateNode("Unmute");
    settings.Init();
    // With nothing stored the sound counts as on, so the unmuted picture shows first.
    EXPECT_TRUE(settings.unmuteObj->activeSelf());
    settings.Sound();
    settings.Music();
    settings.SetVibrate();
    EXPECT_FALSE(PrefInfo::Get(PrefKeys::SOUND_ON));
    EXPECT_FALSE(PrefInfo::Get(PrefKeys::MUSIC_ON));
    EXPECT_FALSE(PrefInfo::Get(PrefKeys::VIBRATION));
    EXPECT_TRUE(settings.muteObj->activeSelf());
    // A second press turns the stored value back, so the switch is a toggle.
    settings.Sound();
    EXPECT_TRUE(PrefInfo::Get(PrefKeys::SOUND_ON));
}

}  // namespace
