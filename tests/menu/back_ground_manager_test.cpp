/*
 * Checks which background is visible, and how opaque, after the menu or a level asks for one. The
 * fixture builds a small scene, and the tests call the manager and then advance the game frame by
 * frame to watch a fade. Switching with Set happens at once, SetCrossFade fades the old picture
 * out over half a second, or 30 frames, and SetGameBG swaps the menu pictures for the in-game one.
 */
#include "menu/back_ground_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/theme_table.h"
#include "platform/engine/game.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A manager with four menu backgrounds and the in-game one, started, showing menu background 0. The game
// is paused: the fades run in real time all the same.
struct Backgrounds {
    // Has to stay the first member: the references below are initialised from its scene in order
    // of declaration. The fixed seed makes the random picks the same on each run.
    Game game{Game::Settings{.profilePath = "", .seed = 5, .captureLog = true}};
    Node& camera = game.scene().CreateNode("Camera");
    Node& content = game.scene().CreateNode("Menu Backgrounds");
    BackGroundManager& manager = game.scene().CreateNode("Manager").AddComponent<BackGroundManager>();

    Backgrounds() {
        for (int mode = 0; mode < 4; ++mode) {
            game.scene().CreateNode("Mode " + std::to_string(mode), &content).AddComponent<SpriteRenderer>();
        }
        // The manager needs its content and in-game background before the first frame, and the
        // step must come before Set, so that the tests begin with a started manager.
        manager.content = &content;
        manager.AttachInGameBackground(camera);
        game.Step(FRAME);
        manager.Set(0);
        game.scene().clock().SetTimeScale(0.0f);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Step(FRAME);
        }
    }
    // Goes by name because the manager moves the shown background to the end of the children, so a
    // child's position stops matching its mode.
    Node& Menu(int mode) const { return *content.GetChild(Index(mode)); }
    size_t Index(int mode) const {
        for (size_t i = 0; i < content.childCount(); ++i) {
            if (content.GetChild(i)->name == "Mode " + std::to_string(mode)) {
                return i;
            }
        }
        // An unknown mode falls back to the first child instead of failing, so pass only 0 to 3.
        return 0;
    }
    float Alpha(int mode) const { return Menu(mode).GetComponent<SpriteRenderer>()->color.a; }
};

TEST(BackGroundManager, ChoosingAModeShowsItAtOnceOnTopWhileTheShownOneFadesOut) {
    Backgrounds b;
    b.manager.SetCrossFade(3);
    EXPECT_TRUE(b.Menu(3).activeSelf());
    EXPECT_EQ(b.Index(3), b.content.childCount() - 1) << "drawn above the others";
    EXPECT_EQ(b.Alpha(3), 1.0f);
    // 16 frames are about 0.27 s, a little over half of the fade, where a steady fade stands near
    // 0.47; the tolerance of 0.05 allows for that. The next 16 bring the total to 0.53 s, just
    // past the end.
    b.Run(16);
    EXPECT_TRUE(b.Menu(0).activeSelf());
    EXPECT_NEAR(b.Alpha(0), 0.5f, 0.05f);
    b.Run(16);
    EXPECT_FALSE(b.Menu(0).activeSelf()) << "gone after half a second";
    EXPECT_TRUE(b.Menu(3).activeSelf());
    EXPECT_EQ(b.Alpha(3), 1.0f);
    EXPECT_FALSE(b.Menu(1).activeSelf());
}

TEST(BackGroundManager, ChoosingTheShownModeFadesNothing) {
    Backgrounds b;
    b.manager.SetCrossFade(0);
    // 40 frames are about 0.67 s, long enough for a wrongly started fade to have finished and
    // hidden the picture.
    b.Run(40);
    EXPECT_TRUE(b.Menu(0).activeSelf());
    EXPECT_EQ(b.Alpha(0), 1.0f);
    for (int mode : {1, 2, 3}) {
        EXPECT_FALSE(b.Menu(mode).activeSelf()) << mode;
    }
}

TEST(BackGroundManager, ComingBackBeforeTheFadeEndsKeepsTheModeShown) {
    Backgrounds b;
    b.manager.SetCrossFade(3);
    // Mode 0 is about a third faded here. Its old fade would end 20 frames later, well within the
    // 40 frames that follow, so a fade left running would show up as a hidden background.
    b.Run(10);
    b.manager.SetCrossFade(0);
    b.Run(40);
    EXPECT_TRUE(b.Menu(0).activeSelf()) << "the older fade-out must not switch it off";
    EXPECT_EQ(b.Alpha(0), 1.0f);
    EXPECT_FALSE(b.Menu(3).activeSelf());
}

TEST(BackGroundManager, ALevelShowsOneOfTheInGamePicturesInTheModesTint) {
    Backgrounds b;
    const Node& inGame = *b.manager.gameObj;
    std::map<std::string, int> picked;
    for (int i = 0; i < 300; ++i) {
        b.manager.SetGameBG(GameMode::DestroyTheShapes);
        ++picked[b.manager.ingameBG->sprite];
    }
    EXPECT_TRUE(inGame.activeSelf());
    EXPECT_EQ(b.manager.ingameBG->color, ThemeTable::Current().BackGroundColor(GameMode::DestroyTheShapes));
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_FALSE(b.Menu(mode).activeSelf()) << mode;
    }
    ASSERT_EQ(picked.size(), b.manager.inGameSprites.size());
    for (const auto& [sprite, times] : picked) {
        // 300 picks over three pictures average 100 each, and 70 leaves room for chance while
        // still catching a picture that is clearly neglected.
        EXPECT_GT(times, 70) << sprite << ": each about a third of the time";
    }

    b.manager.Set(2);
    EXPECT_FALSE(inGame.activeSelf()) << "the menus hide it again";
    EXPECT_TRUE(b.Menu(2).activeSelf());

    // With no pictures to choose from, the call logs the problem but still shows the background,
    // keeping the last sprite.
    b.manager.inGameSprites.clear();
    b.manager.SetGameBG(Color{0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_TRUE(b.game.log().Contains("No in-game background pictures"));
    EXPECT_TRUE(inGame.activeSelf()) << "shown with the picture it had";
}

TEST(BackGroundManager, AnUnknownModeIsReportedAndChangesNothing) {
    Backgrounds b;
    // The valid modes are 0 to 3, so these two calls miss on either side, one through the fading
    // path and one through the direct one.
    b.manager.SetCrossFade(7);
    b.manager.Set(-1);
    EXPECT_TRUE(b.game.log().Contains("No menu background 7"));
    EXPECT_TRUE(b.Menu(0).activeSelf());
}

}  // namespace
