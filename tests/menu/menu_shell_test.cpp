/*
 * Plays through the menu of the whole game scene as a player would, by clicking named buttons and
 * pressing the back key. A test writes any progress it needs, calls Open to build the scene and
 * let it settle, then clicks. It compares the list of shown screens, the texts at given node paths
 * and the profile. Frames must run after an action before its result is read, which Click does by
 * itself and the back key tests do with Step.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/dialog_type.h"
#include "flow/controller.h"
#include "interface/message_panel.h"
#include "localisation/language_manager.h"
#include "menu/menu_controller.h"
#include "platform/engine/game.h"
#include "platform/input/back_key.h"
#include "platform/scene/node.h"
#include "platform/time/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"
#include "shell/game_scene.h"
#include "tools/shown_screens.h"

namespace {

// At this frame time the 40 steps of Open are two thirds of a second and the 20 after a click one
// third.
constexpr double FRAME = 1.0 / 60.0;

// A returning player in the menu, with the game's own language tables.
struct MenuShell : ::testing::Test {
    // Declared before the languages and the scene, so it is built first and destroyed last.
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    LanguageManager languages;
    GameScene scene;

    // Today's gift was already given, so no reward notice opens over the menu.
    void Open(int openLevels = 5) {
        PrefInfo::SetTotalUnlockedLevel(openLevels, GameMode::MoveTheBox);
        PrefInfo::SetLastTimePlay(DateTime::Now());
        // Built only now, so the scene starts from what this function and the test before it wrote
        // to the profile.
        scene = GameScene::Build(game);
        Step(40);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }
    // Searches the scene root by root and gives the first button of that name, even a hidden one.
    // A missing name throws, which fails the test with that name in the message.
    Node& Find(const std::string& name) {
        for (size_t i = 0; i < game.scene().rootCount(); ++i) {
            if (Button* button = Button::Find(*game.scene().GetRoot(i), name)) {
                return button->node();
            }
        }
        throw std::runtime_error("no button " + name);
    }
    // Refuses a button the player could not see. A failed ASSERT leaves only this function, so the
    // test itself runs on after it.
    void Click(const std::string& name) {
        Button* button = Find(name).GetComponent<Button>();
        ASSERT_TRUE(button->node().activeInHierarchy()) << name << " is shown";
        button->Click();
        Step(20);
    }
    // A missing node or text gives a readable placeholder with the path, so a failed comparison
    // says where it looked.
    std::string TextOf(const char* path) {
        const Node* node = game.scene().Find(path);
        return node != nullptr && node->GetComponent<Text>() != nullptr ? node->GetComponent<Text>()->text
                                                                         : "(no text at " + std::string(path) + ")";
    }
    std::string Screens() { return ShownScreens(game.scene()); }
};

TEST_F(MenuShell, TheDailyButtonsFollowTheProgressOfTheFirstMode) {
    struct Case {
        int open;
        bool spin;
        bool challenge;
    };
    for (const Case& c : {Case{3, false, false}, Case{10, true, false}, Case{54, true, false}, Case{55, true, true}}) {
        SCOPED_TRACE(c.open);
        // Each row gets a game of its own, so no progress or scene is carried over from the row
        // before.
        Game fresh{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
        PrefInfo::SetTotalUnlockedLevel(c.open, GameMode::MoveTheBox);
        GameScene built = GameScene::Build(fresh);
        for (int frame = 0; frame < 40; ++frame) {
            fresh.Step(FRAME);
        }
        // Asks for the whole chain of parents to be active, so a button inside a hidden group
        // counts as not shown.
        EXPECT_EQ(Button::Find(built.controller->menuController->node(), "Daily Spin")->node().activeInHierarchy(),
                  c.spin);
        EXPECT_EQ(
            Button::Find(built.controller->menuController->node(), "Daily Challenge")->node().activeInHierarchy(),
            c.challenge);
    }
}

TEST_F(MenuShell, AFullGiftBarGivesAPrizeAndStartsAgainWhileAPartOneSaysWhatIsMissing) {
    PrefInfo::SetGiftProgress(12);
    Open();
    const UIImage* bar = scene.controller->menuController->giftBar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->fillAmount, 12.0f / 40.0f);
    Click("Gift");
    EXPECT_EQ(Screens(), "Messages (Message), Mode List");
    // The bar needs 40 and has 12, which leaves 28.
    EXPECT_EQ(TextOf("Panels/Messages/Card/Content/Message/Message Text"), "Win 28 more levels to open your gift");
    Click("OK");

    PrefInfo::SetGiftProgress(40);
    // Writing the profile does not move the bar by itself; this call reads the new value and makes
    // the gift ready.
    scene.controller->menuController->SetGiftProgress();
    // The prize can be hints, skips or coins, so their sum is compared and must grow whichever is
    // given.
    const int before = PrefInfo::GetTotalHint() + PrefInfo::GetTotalSkip() + PrefInfo::GetCoin();
    Click("Gift");
    EXPECT_EQ(PrefInfo::GetGiftProgress(), 0);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_GT(PrefInfo::GetTotalHint() + PrefInfo::GetTotalSkip() + PrefInfo::GetCoin(), before);
}

TEST_F(MenuShell, TheSettingsSwitchesShowTheirStateAndTheBackKeyClosesThePanel) {
    Open();
    Click("Settings");
    EXPECT_EQ(Screens(), "Settings, Mode List");
    // The mark that shows the sound is off; it must stay hidden until the switch is pressed.
    const Node* soundOff = game.scene().Find("Panels/Settings/Card/Sound/Off");
    ASSERT_NE(soundOff, nullptr);
    EXPECT_FALSE(soundOff->activeSelf());
    Click("Sound");
    EXPECT_FALSE(PrefInfo::Get(PrefKeys::SOUND_ON));
    EXPECT_TRUE(soundOff->activeSelf());
    Click("Sound");
    EXPECT_FALSE(soundOff->activeSelf());

    // The key goes in through the game and takes effect over the following frames, which also give
    // the panel time to close.
    game.backKey().Press();
    Step(30);
    EXPECT_EQ(Screens(), "Mode List");
}

TEST_F(MenuShell, ChoosingALanguageSwitchesTheTextsTheFlagAndSaysSo) {
    Open();
    Click("Settings");
    Click("Language");
    EXPECT_EQ(Screens(), "Language, Settings, Mode List");
    Click("Deutsch");
    // German is stored as 3, the same number ChangeLanguage takes in the next test.
    EXPECT_EQ(PrefInfo::GetLanguage(), 3);
    EXPECT_EQ(Screens(), "Messages (Message), Settings, Mode List")
        << "the message answers over the panel that asked";
    EXPECT_EQ(TextOf("Panels/Messages/Card/Content/Message/Message Text"), "Die Sprache wurde geändert");
    EXPECT_TRUE(game.scene().Find("Panels/Settings/Card/Language/Flags/Deutsch")->activeSelf());
    EXPECT_FALSE(game.scene().Find("Panels/Settings/Card/Language/Flags/English")->activeSelf());
    // The settings panel was open all along, so its title must change in place without being
    // opened again.
    EXPECT_EQ(TextOf("Panels/Settings/Card/Title"), "EINSTELLUNGEN");
    // A count stands before the word, so just the word is looked for.
    EXPECT_NE(TextOf("Menu/Bottom Bar/Total Cuts Pill/Total Cuts").find("Schnitte"), std::string::npos);
}

TEST_F(MenuShell, ADialogWithoutArgumentsShowsItsOwnTextsInTheCurrentLanguage) {
    Open();
    LanguageManager::Instance->ChangeLanguage(3);
    // With no texts given, the dialog must take its own from the language table, in the language
    // chosen a line earlier and not the one it was built with.
    MessagePanel::Show(DialogType::ComingSoonMessage);
    Step(2);
    EXPECT_EQ(Screens(), "Messages (Coming Soon), Mode List");
    EXPECT_EQ(TextOf("Panels/Messages/Card/Content/Coming Soon/Title"), LanguageManager::LookUp("ComingSoon_Title_Text"));
    EXPECT_EQ(TextOf("Panels/Messages/Card/Content/Coming Soon/Message Text"),
              "Dieser Modus ist bald verfügbar.\nBleib dran.");
    // Texts that are given are shown exactly as they are, with no look-up in the table.
    MessagePanel::Show(DialogType::Message, {"Hello", "World"});
    Step(2);
    EXPECT_EQ(TextOf("Panels/Messages/Card/Content/Message/Title"), "Hello");
    EXPECT_EQ(TextOf("Panels/Messages/Card/Content/Message/Message Text"), "World");
}

TEST_F(MenuShell, TheBackKeyInTheMenuAsksBeforeLeavingAndStayingClosesTheQuestion) {
    Open();
    game.backKey().Press();
    Step(30);
    EXPECT_EQ(Screens(), "Exit, Mode List");
    // Less than a minute has been played in this test, so the time reads 0.
    EXPECT_NE(TextOf("Menu/Exit/Card/Exit Text").find("You have played for 0 minutes"), std::string::npos);
    // Staying must close the question without asking the game to quit; the second round checks
    // that it can be opened again and that Quit does ask.
    Click("Stay");
    EXPECT_EQ(Screens(), "Mode List");
    EXPECT_FALSE(game.quitRequested());
    game.backKey().Press();
    Step(30);
    Click("Quit");
    EXPECT_TRUE(game.quitRequested());
}

}  // namespace
