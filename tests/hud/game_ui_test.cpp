/*
 * Checks the heads-up panel inside the full game scene: counters, goals, titles, badges, pointers,
 * the result delay and the hint and skip buttons. The harness builds the scene, puts a recorder in
 * place of the result panel and steps fixed frames, so delays are measured in simulated time.
 * Tests start a level, click buttons by name or call the panel directly, then read scene nodes by
 * path and the stored profile. Several cases hinge on canPress, which is false while a hint or
 * skip pop-up or a pending result blocks the buttons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/goal_icon.h"
#include "base/theme_table.h"
#include "content/game_sprites.h"
#include "flow/controller.h"
#include "flow/game_controller.h"
#include "hud/game_ui.h"
#include "hud/result_panel.h"
#include "interface/dialog.h"
#include "interface/message_panel.h"
#include "localisation/language.h"
#include "localisation/language_manager.h"
#include "platform/engine/game.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"
#include "shell/game_scene.h"
#include "tests/support/temp_dir.h"

namespace {

// Keeps what the heads-up panel fills the result panel with.
class RecordingResult : public ComponentBase<RecordingResult, ResultPanel> {
public:
    // One entry for each SetUp call, in the order level, coins, bonus, stars.
    std::vector<std::vector<int>> shown;
    void SetUp(int level, int coin, int bonus, int totalStar) override {
        shown.push_back({level, coin, bonus, totalStar});
    }
};

// The whole game scene on the shipped levels, in English, with a new player in the first level.
struct Hud {
    static constexpr double FRAME = 1.0 / 60.0;

    // Built from top to bottom: the game needs the folder for its profile, the scene needs the
    // game, and ui and result refer to nodes that exist by then.
    TempDir dir;
    Game game{Game::Settings{.profilePath = dir.File("profile.db"), .seed = 2, .captureLog = true}};
    LanguageManager languages;
    GameScene scene = GameScene::Build(game);
    GameUI& ui = *scene.ui;
    RecordingResult& result = game.scene().CreateNode("Result").AddComponent<RecordingResult>();

    Hud() {
        // Starts hidden, so that finding it active later proves the heads-up panel opened it.
        result.node().SetActive(false);
        ui.result = &result;
        Run(0.6);
    }

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.6 s is 36 frames, and a quotient a hair below
        // 36 would otherwise be cut to 35.
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    }
    void Play(GameMode mode, int level) {
        scene.controller->ActiveGame(Controller::LevelRecord(mode, level));
        Run(0.5);
    }
    // Takes a path below the HUD node and also finds nodes that are switched off, which the
    // visibility checks rely on.
    Node& Named(std::string_view name) {
        Node* node = game.scene().Find(std::string("HUD/") + std::string(name));
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    const std::string& TextOf(std::string_view path) { return Named(path).GetComponent<Text>()->text; }
    void Click(std::string_view name) {
        Button* button = nullptr;
        // Stops at the first root that holds a button of this name, so a name used in several
        // panels needs a search within its own panel instead.
        for (size_t i = 0; button == nullptr && i < game.scene().rootCount(); ++i) {
            button = Button::Find(*game.scene().GetRoot(i), name);
        }
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        Run(0.5);
    }
};

constexpr const char* COUNTER = "Top Bar/Cut Chip/Cut Counter";
constexpr const char* GOAL = "Top Bar/Goal Chip/Goal Line";
constexpr const char* KINDS = "Top Bar/Goal Chip/Goals/";

TEST(GameUI, ShowsTheCutCounterAndTheGoalLineOfEachKind) {
    Hud h;
    struct Case {
        GameMode mode;
        int current, target;
        bool sliceLimit;
        const char* counter;
        const char* goal;
        const char* kind;
    };
    // With a slice limit the counter turns red and shows 1/3 instead of 1/2. Destroying is shown
    // as what is left, so 37 of 100 gives 63%; the other kinds show current over target.
    const Case cases[] = {
        {GameMode::MoveTheBox, 0, 1, false, "1/2", "0/1", "Move Goal"},
        {GameMode::CollectAllStar, 2, 3, true, "<color=#FF5151>1/3</color>", "2/3", "Star Goal"},
        {GameMode::DestroyTheShapes, 37, 100, false, "1/2", "63%", "Destroy Goal"},
        {GameMode::KillThemAll, 1, 4, false, "1/2", "1/4", "Kill Goal"},
        {GameMode::HelpStickman, 0, 2, false, "1/2", "0/2", "Rescue Goal"},
    };
    for (const Case& c : cases) {
        h.Play(c.mode, 9);
        h.ui.UpdateTarget(1, c.sliceLimit ? 3 : 2, c.current, c.target, BlockType::Default, c.sliceLimit,
                          c.mode);
        EXPECT_EQ(h.TextOf(COUNTER), c.counter) << ToString(c.mode);
        EXPECT_EQ(h.TextOf(GOAL), c.goal) << ToString(c.mode);
        for (const char* kind : {"Move Goal", "Star Goal", "Destroy Goal", "Kill Goal", "Rescue Goal"}) {
            // Checks all five symbols each time, so one left on from the previous mode is caught
            // as well.
            EXPECT_EQ(h.Named(std::string(KINDS) + kind).activeSelf(), std::string(kind) == c.kind)
                << ToString(c.mode) << " " << kind;
        }
    }

    h.Play(GameMode::DestroyTheShapes, 9);
    h.ui.UpdateTarget(0, 2, 0, 100, BlockType::Green, false, GameMode::DestroyTheShapes);
    EXPECT_EQ(h.Named(std::string(KINDS) + "Destroy Goal/Shape").GetComponent<UIImage>()->color,
              Controller::GetThemeColor(static_cast<int>(BlockType::Green)));
    // Follows the green call on the same level, so it also shows that the colour is set anew and
    // does not stick.
    h.ui.UpdateTarget(0, 2, 0, 100, BlockType::Default, false, GameMode::DestroyTheShapes);
    EXPECT_EQ(h.Named(std::string(KINDS) + "Destroy Goal/Shape").GetComponent<UIImage>()->color,
              Controller::GetThemeColor(3))
        << "the shapes of the level's own colour";

    h.Play(GameMode::MoveTheBox, 12);
    EXPECT_EQ(h.Named(std::string(KINDS) + "Move Goal/Icon").GetComponent<UIImage>()->sprite,
              Sprites::GOAL_ICONS[static_cast<size_t>(GoalIcon::Of(12))]);
}

TEST(GameUI, TitlesALevelByItsModeAndADailyChallengeByItsDayWithoutHintOrSkip) {
    Hud h;
    h.Play(GameMode::CollectAllStar, 4);
    // The title carries the mode's colour as a hex tag, so the expected text is built from the
    // current theme rather than from a fixed value.
    const Color star = ThemeTable::Current().ModeColor(GameMode::CollectAllStar);
    EXPECT_EQ(h.TextOf("Top Bar/Level Title"),
              "<color=" + Controller::HexConverter(star.r, star.g, star.b, 1.0f) +
                  ">COLLECT ALL STARS</color>\nLEVEL 4");
    EXPECT_TRUE(h.Named("Help Buttons/Hint Slot").activeSelf());

    h.Play(GameMode::challenge, 3);
    // The goal is updated after the start to make sure this does not bring the hidden hint and
    // skip slots back.
    h.ui.UpdateTarget(0, 2, 0, 1, BlockType::Default, false, GameMode::challenge);
    const std::string& title = h.TextOf("Top Bar/Level Title");
    EXPECT_NE(title.find(">DAILY CHALLENGE</color>\nDAY 3"), std::string::npos) << title;
    EXPECT_FALSE(h.Named("Help Buttons/Hint Slot").activeSelf());
    EXPECT_FALSE(h.Named("Help Buttons/Skip Slot").activeSelf());
}

TEST(GameUI, TheTitleFollowsAChangeOfLanguageDuringTheLevel) {
    Hud h;
    h.Play(GameMode::MoveTheBox, 2);
    // The level is not started again: the panel has to rewrite its title by itself within the
    // short run that follows.
    h.languages.ChangeLanguage(static_cast<int32_t>(Language::DE));
    h.Run(0.1);
    const std::string& title = h.TextOf("Top Bar/Level Title");
    EXPECT_NE(title.find(">BEWEG DIE KISTE</color>"), std::string::npos) << title;
}

TEST(GameUI, BadgesShowTheHintAndSkipCountsInTheModesColourOrHideAtZero) {
    Hud h;
    h.Play(GameMode::DestroyTheShapes, 2);
    PrefInfo::SetTotalHint(0);
    PrefInfo::SetTotalSkip(4);
    // The counts were written straight to the profile, so the panel is told to read them again.
    h.ui.UpdateHintAndSkipInfo();
    EXPECT_FALSE(h.Named("Help Buttons/Hint Slot/Hint Badge").activeSelf());
    // The hidden badge is still filled in, with a 0 and a grey disc, rather than keeping its old
    // number and colour.
    EXPECT_EQ(h.TextOf("Help Buttons/Hint Slot/Hint Badge/Count"), "0");
    EXPECT_EQ(h.Named("Help Buttons/Hint Slot/Hint Badge/Disc").GetComponent<UIImage>()->color,
              (Color{0.15f, 0.15f, 0.15f, 1.0f}));
    EXPECT_TRUE(h.Named("Help Buttons/Skip Slot/Skip Badge").activeSelf());
    EXPECT_EQ(h.TextOf("Help Buttons/Skip Slot/Skip Badge/Count"), "4");
    EXPECT_EQ(h.Named("Help Buttons/Skip Slot/Skip Badge/Disc").GetComponent<UIImage>()->color,
              ThemeTable::Current().ModeColor(GameMode::DestroyTheShapes));
}

TEST(GameUI, TheHandPointsAtTheHintButtonOnTheRetryItIsDueOnly) {
    struct Case {
        int level, due;
    };
    for (const Case c : {Case{12, 5}, Case{60, 8}}) {
        // A new scene and profile for each case, so that retries from the first do not count
        // towards the second.
        Hud h;
        h.Play(GameMode::MoveTheBox, c.level);
        // Goes one press past the due one: in level 12 the hand must be hidden on presses 1 to 4,
        // shown on 5 and hidden again on 6.
        for (int press = 1; press <= c.due + 1; ++press) {
            h.Click("Retry");
            EXPECT_EQ(h.Named("Help Buttons/Hint Slot/Hint Hand").activeSelf(), press == c.due)
                << "level " << c.level << ", press " << press;
        }
        h.Click("Back");
        EXPECT_EQ(h.ui.retryCount, 0) << "leaving starts the count again";
    }
}

TEST(GameUI, EachOneTimePointerShowsOnItsLevelOncePerInstallationInAnyMode) {
    Hud h;
    const std::pair<int, const char*> pointers[] = {{3, "Buttons/Retry Slot/Retry Pointer"},
                                                    {5, "Help Buttons/Hint Slot/Hint Pointer"},
                                                    {7, "Help Buttons/Skip Slot/Skip Pointer"},
                                                    {23, "Buttons/Back Slot/Shop Pointer"}};
    // The same level is played in two modes. The pointer shows in the first and not in the second,
    // so the mark belongs to the installation and not to the mode.
    for (const auto& [level, pointer] : pointers) {
        h.Play(GameMode::CollectAllStar, level);
        EXPECT_TRUE(h.Named(pointer).activeSelf()) << pointer;
        h.Play(GameMode::MoveTheBox, level);
        EXPECT_FALSE(h.Named(pointer).activeSelf()) << pointer << " is shown once";
    }
    EXPECT_EQ(PrefInfo::Get(PrefKeys::TUT_RETRY), 1);
}

TEST(GameUI, TheResultPanelOpensOneSecondAfterTheWinUnlessTheWaitIsCancelled) {
    Hud h;
    h.ui.ShowResult(1, 15, 5, 3);
    // The buttons are blocked from the moment the result is announced, not only once its panel
    // opens.
    EXPECT_FALSE(h.ui.canPress);
    // Brackets the one-second delay: 57 frames are too few, and 6 more make 63, just past the 60
    // it takes.
    h.Run(0.95);
    EXPECT_TRUE(h.result.shown.empty());
    h.Run(0.1);
    ASSERT_EQ(h.result.shown.size(), 1u);
    EXPECT_EQ(h.result.shown[0], (std::vector<int>{1, 15, 5, 3}));
    EXPECT_TRUE(h.result.node().activeSelf());
    EXPECT_FALSE(h.ui.node().activeSelf()) << "the heads-up panel makes way";

    // The recorder does not close itself, so it is hidden by hand before the next level is played.
    h.result.node().SetActive(false);
    h.Play(GameMode::MoveTheBox, 2);
    h.ui.ShowResult(2, 10, 0, 2);
    h.Run(0.5);
    // Cancelled halfway. The run that follows ends 1.5 s after the announcement, well past the
    // time at which the result would have opened.
    h.ui.StopWaitForResult();
    h.Run(1.0);
    EXPECT_EQ(h.result.shown.size(), 1u) << "cancelled";
    EXPECT_FALSE(h.ui.stopWaiting) << "the cancel does not outlive its moment";
    // A new announcement after the cancelled one must open normally; a stop flag still set would
    // swallow it.
    h.ui.ShowResult(2, 10, 0, 2);
    h.Run(1.05);
    EXPECT_EQ(h.result.shown.size(), 2u);
}

TEST(GameUI, AHintPressWhileHintsAreOffShowsTheWarningAndKeepsTheButtonsUsable) {
    Hud h;
    h.Play(GameMode::MoveTheBox, 2);
    h.ui.HideHint();
    h.Click("Hint");
    EXPECT_FALSE(h.game.scene().Find("Panels/Hint Panel")->activeSelf());
    const Dialog* message = MessagePanel::Instance->GetDialog(DialogType::Message);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->node().activeInHierarchy());
    EXPECT_EQ(message->texts, (std::vector<std::string>{"WARNING", "This level has no hint"}));
    // The warning replaces the hint panel, so no hint pop-up is left whose closing would free the
    // buttons.
    EXPECT_TRUE(h.ui.canPress);
}

TEST(GameUI, AHintBoughtThroughItsPanelRevealsACutAndFreesTheButtonsWhenItCloses) {
    Hud h;
    h.Play(GameMode::MoveTheBox, 2);
    PrefInfo::SetTotalHint(2);
    h.Click("Hint");
    EXPECT_TRUE(h.game.scene().Find("Panels/Hint Panel")->activeSelf());
    EXPECT_FALSE(h.ui.canPress) << "one pop-up at a time";
    h.Click("Use Hint");
    EXPECT_EQ(PrefInfo::GetTotalHint(), 1);
    // The stored value is a position counted from 0, so 0 here does not mean that nothing was
    // revealed.
    EXPECT_EQ(PrefInfo::GetLevelSingleHint(2, GameMode::MoveTheBox), 0) << "the first cut is revealed";
    EXPECT_EQ(h.TextOf("Help Buttons/Hint Slot/Hint Badge/Count"), "1");
    EXPECT_FALSE(h.game.scene().Find("Panels/Hint Panel")->activeSelf());
    EXPECT_TRUE(h.ui.canPress);

    PrefInfo::SetTotalHint(0);
    // No hints are left, yet the button stays usable, because the hint for level 2 was already
    // paid for above.
    h.Click("Hint");
    EXPECT_TRUE(Button::Find(*h.game.scene().Find("Panels/Hint Panel"), "Use Hint")->IsInteractable())
        << "a level whose every cut is bought shows its hint for free";
    // Looked up inside the hint panel, since a search through the whole scene could find the Close
    // button of another panel.
    Button::Find(*h.game.scene().Find("Panels/Hint Panel"), "Close")->Click();
    h.Run(0.5);
    EXPECT_TRUE(h.ui.canPress);
    // No hint was bought for level 3, so with a count of zero its button must be disabled.
    h.Play(GameMode::MoveTheBox, 3);
    h.Click("Hint");
    EXPECT_FALSE(Button::Find(*h.game.scene().Find("Panels/Hint Panel"), "Use Hint")->IsInteractable())
        << "nothing left to spend";
}

// The skip finishes the level; the closing panel must not free the buttons while the result is on its way.
TEST(GameUI, ASkipFinishesTheLevelAndTheButtonsStayBlockedUntilTheResult) {
    Hud h;
    h.Play(GameMode::MoveTheBox, 2);
    PrefInfo::SetTotalSkip(1);
    h.Click("Skip");
    // The click runs half a second after the skip, so the checks below fall inside the one-second
    // wait for the result. The panel is closed by then, but canPress must still be false.
    h.Click("Use Skip");
    EXPECT_EQ(PrefInfo::GetTotalSkip(), 0);
    EXPECT_TRUE(PrefInfo::GetLevelStats(2, GameMode::MoveTheBox)[2]) << "finished as skipped";
    EXPECT_FALSE(h.game.scene().Find("Panels/Skip Panel")->activeSelf());
    EXPECT_FALSE(h.ui.canPress);
    // Brings the time since the skip to about 1.1 s, past the delay of the result.
    h.Run(0.6);
    ASSERT_EQ(h.result.shown.size(), 1u);
    // Index 3 is the star count in a recorded entry.
    EXPECT_EQ(h.result.shown[0][3], 0) << "no stars";
}

}  // namespace
