/*
 * Runs the loading screen frame by frame against a scripted scene load and checks timing, labels,
 * stored settings and the handover to the game scene. Launch builds one start of the game on a
 * profile file, with a load that takes a chosen number of frames. Watch steps it until activation
 * and records the frames at which things change. Tests that depend on stored values write them
 * after building a Launch and before its first step, because the loader does its start work in
 * that step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "flow/controller.h"
#include "flow/game_controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tint.h"
#include "platform/engine/game.h"
#include "platform/scene/stepwise_scene_load.h"
#include "platform/sdk/social_sdk.h"
#include "profile/pref_info.h"
#include "shell/game_loader.h"
#include "shell/game_scene.h"
#include "shell/loading_label.h"
#include "shell/loading_scene.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// One launch on the loading screen, with a profile on disk and a game scene made of `steps` trivial steps.
struct Launch {
    // Declared before the game, so it is built first and destroyed after it.
    SocialSdk social;
    std::unique_ptr<Game> game;
    LoadingScene screen;
    int steps;
    int activations = 0;
    int frame = 0;

    Launch(const std::string& profile, int stepCount, const std::string& deepLink = "") : steps(stepCount) {
        // Has to be set before the first step, in which the loader brings up the SDK and reads the
        // link.
        social.deferredAppLink = deepLink;
        game = std::make_unique<Game>(Game::Settings{.profilePath = profile, .seed = 1, .captureLog = true});
        // The callback keeps a pointer to this Launch, so the object must stay where it is while
        // the screen lives.
        screen = LoadingScene::Build(*game, [this] { return MakeLoad(); });
    }

    std::unique_ptr<SceneLoadOperation> MakeLoad() {
        // The steps do nothing but take up a frame each, which makes the length of the load exact:
        // 5 steps are 5 frames.
        std::vector<StepwiseSceneLoad::Step> list(static_cast<size_t>(steps), {"step", [] {}});
        return std::make_unique<StepwiseSceneLoad>(std::move(list), [this] {
            ++activations;
            game->scene().CreateNode("Game Scene");
        });
    }
    void Step() {
        game->Step(FRAME);
        ++frame;
    }
    // Gives -1 when no track is playing. That is below any real time, so the check in Watch that
    // time never runs backwards would catch it.
    float TrackTime() const {
        const TrackEntry* entry = screen.bar->GetCurrent(0);
        return entry != nullptr ? entry->trackTime : -1.0f;
    }
    // Null until the loader has begun the load.
    const SceneLoadOperation* Load() const { return screen.loader->operation(); }
};

// What the screen shows on each frame until the game scene takes over.
struct Timeline {
    std::vector<std::string> labels;
    int loadStartFrame = 0;
    int fullFrame = 0;
    int readyFrame = 0;
    int activationFrame = 0;
};

Timeline Watch(Launch& launch) {
    Timeline seen;
    float lastTrack = 0.0f;
    // The limit of 600 frames is 10 s. A load that never activates then fails the test instead of
    // hanging it, with activationFrame left at 0.
    while (launch.activations == 0 && launch.frame < 600) {
        launch.Step();
        // Leaves before reading the label or the bar, so these are recorded just for frames that
        // still belong to the loading screen.
        if (launch.activations > 0) {
            seen.activationFrame = launch.frame;
            break;
        }
        seen.labels.push_back(launch.screen.label->text);
        const SceneLoadOperation* load = launch.Load();
        if (load == nullptr) {
            continue;
        }
        // Frames are counted from 1, so 0 can mean that the moment has not come yet; readyFrame
        // and fullFrame use the same convention.
        seen.loadStartFrame = seen.loadStartFrame == 0 ? launch.frame : seen.loadStartFrame;
        const float track = launch.TrackTime();
        if (load->progress() < SceneLoadOperation::READY_PROGRESS) {
            // While the load is running the bar follows its progress directly. Once it is ready
            // the bar may move on by itself, so this check stops there.
            EXPECT_FLOAT_EQ(track, load->progress() * GameLoader::LOADING_TRACK_SCALE)
                << "frame " << launch.frame;
        } else if (seen.readyFrame == 0) {
            seen.readyFrame = launch.frame;
        }
        EXPECT_GE(track, lastTrack) << "frame " << launch.frame;
        EXPECT_LE(track, 8.333f) << "frame " << launch.frame;
        lastTrack = track;
        // The exact comparison is deliberate: the transition must appear on the very frame the bar
        // is full, and the loader has to end the track on exactly this value.
        EXPECT_EQ(launch.screen.transition->activeSelf(), track == 8.333f) << "frame " << launch.frame;
        if (track == 8.333f && seen.fullFrame == 0) {
            seen.fullFrame = launch.frame;
        }
    }
    return seen;
}

TEST(GameLoader, FillsTheBarForTwoAndAHalfSecondsThenHandsOverAfterTheTransition) {
    TempDir dir;
    Launch launch(dir.File("profile.db"), 5);
    const Timeline seen = Watch(launch);

    // Started on frame 1: the load begins 0.2 s later and takes one frame a step.
    EXPECT_EQ(seen.loadStartFrame, 13);
    EXPECT_EQ(seen.readyFrame, seen.loadStartFrame + 5);
    // 2.7 s is frame 162. The tolerance of two and a half frames leaves room for the start frame
    // and for rounding to whole frames.
    EXPECT_NEAR(seen.fullFrame * FRAME, 0.2 + 2.5, 2.5 * FRAME);
    EXPECT_EQ(seen.activationFrame - seen.fullFrame, 49) << "0.8 s, then the next frame's activation";
    EXPECT_NEAR(seen.activationFrame * FRAME, 0.2 + 2.5 + 0.8, 3.5 * FRAME);

    // The old scene is gone one step after activation, not within the same frame.
    launch.Step();
    EXPECT_EQ(launch.game->scene().Find("Loading Scene"), nullptr);
    EXPECT_NE(launch.game->scene().Find("Game Scene"), nullptr);
    EXPECT_EQ(launch.activations, 1);
}

TEST(GameLoader, LabelCyclesItsDotsHoldingEachFor015Seconds) {
    TempDir dir;
    Launch launch(dir.File("profile.db"), 5);
    const Timeline seen = Watch(launch);
    // Joins equal labels on neighbouring frames into runs of text and length, so the order and the
    // holding time can be checked separately.
    std::vector<std::pair<std::string, int>> runs;
    for (const std::string& label : seen.labels) {
        if (runs.empty() || runs.back().first != label) {
            runs.emplace_back(label, 0);
        }
        ++runs.back().second;
    }
    ASSERT_GT(runs.size(), 20u);
    // The last run is skipped because the handover may cut it short. A full one lasts 9 frames,
    // which is 0.15 s at 60 frames a second.
    for (size_t i = 0; i + 1 < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, GameLoader::LABELS[i % GameLoader::LABELS.size()]) << "run " << i;
        EXPECT_EQ(runs[i].second, 9) << "run " << i;
    }
}

TEST(GameLoader, ASlowLoadGoesStraightToTheFullBar) {
    TempDir dir;
    // 200 steps take about 3.3 s, longer than the 2.5 s fill, so the bar is full on the same frame
    // the load becomes ready.
    Launch launch(dir.File("profile.db"), 200);
    const Timeline seen = Watch(launch);
    EXPECT_EQ(seen.readyFrame, seen.loadStartFrame + 200);
    EXPECT_EQ(seen.fullFrame, seen.readyFrame);
    EXPECT_EQ(seen.activationFrame - seen.fullFrame, 49);
}

TEST(GameLoader, ScreenTakesItsLookAndTheListenerFollowsTheSoundSetting) {
    TempDir dir;
    for (const bool soundOn : {true, false}) {
        Launch launch(dir.File("profile.db"), 5);
        PrefInfo::Set(PrefKeys::SOUND_ON, soundOn);
        launch.Step();
        EXPECT_EQ(launch.screen.background->color, launch.screen.loader->bgColor[3]);
        EXPECT_TRUE(launch.screen.panel->activeSelf());
        EXPECT_EQ(launch.screen.label->color, Color{});
        // The flag has the same value as the setting: true with sound on, false with sound off.
        EXPECT_EQ(launch.screen.loader->isListenerOff, soundOn);
    }
}

TEST(GameLoader, FirstStartMarksModesWithOpenLevelsOpenAndLaterStartsDoNothing) {
    TempDir dir;
    {
        // The enclosing block ends this launch before the next one opens the same profile file.
        Launch first(dir.File("profile.db"), 5);
        PrefInfo::SetTotalUnlockedLevel(2, GameMode::HelpStickman);
        first.Step();
        const Log& log = first.game->log();
        EXPECT_EQ(PrefInfo::Get(PrefKeys::CHECK_MODE_UNLOCK), 1);
        EXPECT_TRUE(log.Contains("SELECT UNLOCK MoveTheBox"));
        EXPECT_TRUE(log.Contains("SELECT UNLOCK HelpStickman"));
        EXPECT_TRUE(log.Contains("SELECT NO UNLOCK CollectAllStar"));
        EXPECT_TRUE(log.Contains("SELECT NO UNLOCK TimeLimit"));
        EXPECT_TRUE(PrefInfo::GetModeUnlock(GameMode::HelpStickman));
        EXPECT_FALSE(PrefInfo::GetModeUnlock(GameMode::KillThemAll));
    }
    Launch second(dir.File("profile.db"), 5);
    // Opens a level in a mode that was marked closed. The stored CHECK_MODE_UNLOCK from the first
    // launch makes this start skip the check, so the mode stays closed.
    PrefInfo::SetTotalUnlockedLevel(2, GameMode::KillThemAll);
    second.Step();
    EXPECT_FALSE(second.game->log().Contains("SELECT"));
    EXPECT_FALSE(PrefInfo::GetModeUnlock(GameMode::KillThemAll));
}

TEST(GameLoader, DeepLinkOfTheInstallPicksTheDefaultModeAndFreeDemos) {
    struct Case {
        std::string link;
        int defaultMode;  // -1: nothing stored
        int rescueDemo;
        int killDemo;
    };
    // The cases show that letter case does not matter, that rescue wins when kill is named too,
    // and that words which are not a link count as an error and store nothing.
    for (const Case& test : {Case{"https://x/?rescue", 4, 1, 0}, Case{"https://x/?KILL", 3, 0, 1},
                             Case{"https://x/move", 0, 0, 0}, Case{"https://x/Collect", 1, 0, 0},
                             Case{"https://x/destroy", 2, 0, 0}, Case{"https://x/rescue-and-kill", 4, 1, 0},
                             Case{"", -1, 0, 0}, Case{"rescue me", -1, 0, 0}}) {
        // A fresh folder for each case keeps the mode stored by one link from showing up in the
        // next.
        TempDir dir;
        Launch launch(dir.File("profile.db"), 5, test.link);
        launch.Step();
        const Log& log = launch.game->log();
        EXPECT_EQ(launch.social.activations(), 1) << test.link;
        EXPECT_TRUE(log.Contains("SOCIAL SDK READY")) << test.link;
        // The fallback of -1 is needed because 0 is a real mode, the one that the move link
        // stores.
        EXPECT_EQ(PrefInfo::Get(PrefKeys::DEFAULT_MODE, -1), test.defaultMode) << test.link;
        EXPECT_EQ(PrefInfo::Get(PrefKeys::RESCUE_FREE_DEMO), test.rescueDemo) << test.link;
        EXPECT_EQ(PrefInfo::Get(PrefKeys::KILL_FREE_DEMO), test.killDemo) << test.link;
        // The demo flag doubles as the expected number of open levels: a free demo opens level 1
        // and nothing more, otherwise the mode stays at 0.
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::HelpStickman), test.rescueDemo) << test.link;
        EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::HelpStickman)[0], test.rescueDemo == 1) << test.link;
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(GameMode::KillThemAll), test.killDemo) << test.link;
        if (test.link.empty()) {
            EXPECT_FALSE(log.Contains("DEEP LINK")) << "a plain install has no link, which is no error";
        } else if (test.defaultMode < 0) {
            EXPECT_TRUE(log.Contains("DEEP LINK ERROR")) << test.link;
        } else {
            // The text stops right after the link, without a closing quote, so whatever follows it
            // in the log is left open.
            EXPECT_TRUE(log.Contains("DEEP LINK: {\"target_url\":\"" + test.link)) << test.link;
            EXPECT_TRUE(log.Contains("}\n" + test.link)) << test.link;
        }
    }
}

TEST(GameLoader, AnSdkAlreadyUpOnlyHearsOfTheActivation) {
    TempDir dir;
    Launch launch(dir.File("profile.db"), 5, "https://x/?kill");
    // With the SDK up before the loader starts, the link is not read: kill would otherwise have
    // stored mode 3.
    launch.social.Init({});
    launch.Step();
    EXPECT_EQ(launch.social.activations(), 1);
    EXPECT_FALSE(launch.game->log().Contains("DEEP LINK"));
    EXPECT_EQ(PrefInfo::Get(PrefKeys::DEFAULT_MODE, -1), -1);
}

TEST(GameLoader, TheRealGameSceneReplacesTheLoadingScene) {
    TempDir dir;
    SocialSdk social;
    Game game(Game::Settings{.profilePath = dir.File("profile.db"), .seed = 1, .captureLog = true});
    LoadingScene::Build(game, [&game] {
        // The load has no steps, so the whole game scene is built in the activation callback.
        return std::make_unique<StepwiseSceneLoad>(std::vector<StepwiseSceneLoad::Step>{}, [&game] {
            GameScene::Build(game, std::string(KERFEL_TEST_FIXTURES) + "/levels");
        });
    });
    // Four seconds cover the 0.2 s wait, the 2.5 s fill and the 0.8 s transition, with half a
    // second to spare.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        game.Step(FRAME);
    }
    EXPECT_EQ(game.scene().Find("Loading Scene"), nullptr);
    ASSERT_NE(Controller::Instance, nullptr);
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_TRUE(GameController::Instance->node().activeSelf()) << "a new player lands in level 1";
}

}  // namespace
