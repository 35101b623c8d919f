/*
 * Drives a scrolling list through simulated pointer frames and checks where its content ends up.
 * The fixture hangs a 900 tall list in a 300 tall viewport, so the content's offset runs from 0 at
 * the top to 600 at the bottom, and the tests read it through Y. Drag leaves the pointer down, so
 * a test that wants coasting, springing back or the end of a press calls Release after it.
 */
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/ui_fixture.h"

namespace {

// A viewport from (80, 170) to (280, 470) over a list 900 tall hanging from its top: 600 of it hidden.
struct ScrollFixture : UIFixture {
    // The order of these members matters: scroll and content are both built on view's node, so
    // view has to come first.
    UIImage& view = ImageBox("Viewport", {180, 320}, {200, 300});
    ScrollRect& scroll = view.node().AddComponent<ScrollRect>();
    RectTransform& content = game.scene().CreateNode("Content", &view.node()).AddComponent<RectTransform>();

    ScrollFixture() {
        content.anchorMin = {0.0f, 1.0f};
        content.anchorMax = {1.0f, 1.0f};
        content.pivot = {0.5f, 1.0f};
        content.sizeDelta = {0.0f, 900.0f};
        scroll.content = &content;
    }

    void Drag(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            // The fraction reaches exactly 1 on the last frame. Over 10 frames a drag of 100 moves
            // 10 a frame, which also sets the speed of the fling.
            MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        }
    }
    float Y() const { return content.anchoredPosition.y; }
};

}  // namespace

TEST(ScrollRectTest, TheContentFollowsTheDragAndCoastsAfterTheRelease) {
    ScrollFixture ui;
    ui.Drag({180, 200}, {180, 300}, 10);
    EXPECT_FLOAT_EQ(ui.Y(), 100.0f);
    ui.Release();
    const float released = ui.Y();
    ui.Step();
    EXPECT_GT(ui.Y(), released) << "still moving the way it was flung";
    ui.Run(5.0);
    EXPECT_EQ(ui.scroll.velocity.y, 0.0f) << "coasting slows to a stop";
    EXPECT_GT(ui.Y(), 200.0f);
    EXPECT_LT(ui.Y(), 600.0f);
    EXPECT_FLOAT_EQ(ui.content.anchoredPosition.x, 0.0f) << "a vertical list never moves sideways";
}

TEST(ScrollRectTest, PastTheEdgeTheContentStretchesThenSpringsBack) {
    ScrollFixture ui;
    ui.Drag({180, 400}, {180, 300}, 5);
    EXPECT_LT(ui.Y(), 0.0f);
    EXPECT_GT(ui.Y(), -60.0f) << "pulled 100 past the top, it gives less than that";
    ui.Release();
    ui.Run(1.0);
    EXPECT_NEAR(ui.Y(), 0.0f, 0.5f);
    EXPECT_NEAR(ui.scroll.verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST(ScrollRectTest, NormalizedPositionsRunFromTheBottomToTheTop) {
    ScrollFixture ui;
    EXPECT_FLOAT_EQ(ui.scroll.verticalNormalizedPosition(), 1.0f);
    // Position p stands for an offset of (1 - p) * 600: 0 gives 600, 0.25 gives 450, and 3 is held
    // to 1, which gives 0.
    ui.scroll.SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ui.Y(), 600.0f);
    ui.scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ui.Y(), 450.0f);
    EXPECT_FLOAT_EQ(ui.scroll.verticalNormalizedPosition(), 0.25f);
    ui.scroll.SetVerticalNormalizedPosition(3.0f);
    EXPECT_FLOAT_EQ(ui.Y(), 0.0f);
}

TEST(ScrollRectTest, ScrollToGlidesThereOverItsTime) {
    ScrollFixture ui;
    ui.scroll.ScrollTo(0.0f, 0.3f);
    // This is 9 frames, half of the glide, and the wide band around 300 leaves the easing open.
    // The 12 frames after it run past the 0.3 s.
    ui.Run(0.15);
    EXPECT_GT(ui.Y(), 200.0f);
    EXPECT_LT(ui.Y(), 400.0f);
    ui.Run(0.2);
    EXPECT_FLOAT_EQ(ui.scroll.verticalNormalizedPosition(), 0.0f);
    ui.Run(0.5);
    EXPECT_FLOAT_EQ(ui.Y(), 600.0f) << "at the edge, nothing springs back";
}

TEST(ScrollRectTest, AButtonInTheListClicksOnATapButNotWhenTheListIsDragged) {
    ScrollFixture ui;
    // Placed from the content's lower left corner at (80, -430), so its centre lands on (180,
    // 420), where the tap goes.
    Button& level = ui.ButtonBox("Level 1", {100, 850}, {80, 80}, &ui.content.node());
    int clicks = 0;
    level.onClick.AddListener([&clicks] { ++clicks; });
    ui.Tap({180, 420});
    EXPECT_EQ(clicks, 1);
    ui.Drag({180, 420}, {180, 380}, 4);
    ui.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(level.isPressed());
    EXPECT_LT(ui.Y(), 0.0f);
}

TEST(ScrollRectTest, ThePartOfTheListOutsideTheViewportTakesNoPresses) {
    ScrollFixture ui;
    // Its centre is at y -430 + 500 = 70, under the viewport's bottom edge at 170. Scrolling half
    // way lifts it by 300 to 370.
    UIImage& below = ui.ImageBox("Level 9", {100, 500}, {80, 80}, &ui.content.node());
    EXPECT_EQ(ui.input->Raycast({180, 70}), nullptr) << "the level lies below the viewport";
    ui.scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(ui.input->Raycast({180, 370}), &below);
}
