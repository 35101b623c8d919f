/*
 * Feeds presses, moves and releases to a Game between frames and checks what each frame then
 * shows. Reports are queued and taken up by Step, so several that arrive together are spread over
 * the following frames. The back key follows the same idea with presses alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

struct InputGame {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Pointer& pointer = game.pointer();

    // One frame, read as "d" (down), "h" (held), "u" (up) and "-" (none of them), with the position.
    std::string Frame() {
        // The step comes first, since the flags read below describe the frame it has just begun.
        game.Step(FRAME);
        std::string state;
        state += pointer.down() ? "d" : "";
        state += pointer.held() ? "h" : "";
        state += pointer.up() ? "u" : "";
        const Vec2 at = pointer.worldPosition();
        return (state.empty() ? "-" : state) + "@" + std::to_string(static_cast<int>(at.x)) + "," +
               std::to_string(static_cast<int>(at.y));
    }
};

TEST(Pointer, PressAndReleaseEachShowInExactlyOneFrame) {
    InputGame g;
    EXPECT_EQ(Pointer::Current(), &g.pointer);
    g.pointer.Press({1.0f, 2.0f});
    // The frame of the press counts as held too, while the frame of the release does not.
    EXPECT_EQ(g.Frame(), "dh@1,2");
    EXPECT_EQ(g.Frame(), "h@1,2");
    g.pointer.MoveTo({3.0f, 4.0f});
    EXPECT_EQ(g.Frame(), "h@3,4");
    g.pointer.Release();
    EXPECT_EQ(g.Frame(), "u@3,4");
    EXPECT_EQ(g.Frame(), "-@3,4");
}

TEST(Pointer, ReportsBetweenTwoFramesAreSpreadSoNoneIsLost) {
    InputGame g;
    g.pointer.Press({1.0f, 1.0f});
    g.pointer.MoveTo({2.0f, 2.0f});
    // Moves in a row share a frame and only the last position is kept, so (2, 2) never shows.
    g.pointer.MoveTo({5.0f, 2.0f});
    g.pointer.Release();
    g.pointer.Press({7.0f, 7.0f});
    g.pointer.Release();

    EXPECT_EQ(g.Frame(), "dh@1,1") << "the press is seen where it happened";
    EXPECT_EQ(g.Frame(), "h@5,2") << "the drag's last position is seen before the release";
    EXPECT_EQ(g.Frame(), "u@5,2");
    EXPECT_EQ(g.Frame(), "dh@7,7");
    // No move came between this press and release, so there is no frame that is only held.
    EXPECT_EQ(g.Frame(), "u@7,7");
    EXPECT_EQ(g.Frame(), "-@7,7");
}

TEST(Pointer, ASecondPressMovesAndAStrayReleaseIsIgnored) {
    InputGame g;
    g.pointer.Release();
    EXPECT_EQ(g.Frame(), "-@0,0");
    g.pointer.Press({1.0f, 1.0f});
    g.pointer.Press({2.0f, 2.0f});
    EXPECT_EQ(g.Frame(), "dh@1,1");
    // The second press shows as a move one frame later, with no second "d".
    EXPECT_EQ(g.Frame(), "h@2,2");
    EXPECT_EQ(g.pointer.canvasPosition(), (Vec2{2.0f, 2.0f}));
}

TEST(BackKey, EachPressIsOneFrame) {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    EXPECT_EQ(BackKey::Current(), &game.backKey());
    game.backKey().Press();
    game.backKey().Press();
    std::string frames;
    for (int i = 0; i < 3; ++i) {
        game.Step(FRAME);
        frames += game.backKey().pressed() ? "p" : "-";
    }
    // Two presses before the first frame are not merged: each gets its own frame, and the third
    // shows none.
    EXPECT_EQ(frames, "pp-");
}

}  // namespace
