/*
 * Attaches ready-made animations to UI boxes and checks the pose at chosen moments. Attach returns
 * the Animator, whose close trigger starts the closing; the fixture then advances the game by
 * frames or seconds.
 */
#include "platform/ui/panel_animations.h"

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/tint.h"
#include "tests/platform/ui/ui_fixture.h"

TEST(PanelAnimationsTest, APanelPopsInAndHidesItselfAfterClosing) {
    UIFixture ui;
    Node& panel = ui.Box("Panel", {180, 320}, {200, 200});
    Animator& animator = PanelAnimations::Attach(panel, PanelAnimations::PopIn());
    ui.Step();
    // One frame in, the panel must still be near its small, faint starting pose rather than flash
    // at full size.
    EXPECT_LT(panel.transform().localScale().x, 0.85f);
    EXPECT_LT(panel.GetComponent<Tint>()->color.a, 0.2f);
    // The extra frame makes sure the opening is past its end despite rounding.
    ui.Run(PanelAnimations::OPEN_TIME + UIFixture::FRAME);
    EXPECT_FLOAT_EQ(panel.transform().localScale().y, 1.0f);
    EXPECT_FLOAT_EQ(panel.GetComponent<Tint>()->color.a, 1.0f);

    animator.SetTrigger(PanelAnimations::CLOSE_TRIGGER);
    ui.Run(PanelAnimations::CLOSE_TIME / 2);
    EXPECT_TRUE(panel.activeSelf());
    // With the half already run this makes 1.5 closing times, enough for the panel to deactivate
    // itself.
    ui.Run(PanelAnimations::CLOSE_TIME);
    EXPECT_FALSE(panel.activeSelf()) << "the closing ends with the Deactive event";
}

TEST(PanelAnimationsTest, APanelSlidesInFromItsSide) {
    UIFixture ui;
    Node& panel = ui.Box("Panel", {180, 320}, {200, 200});
    auto& rect = *panel.GetComponent<RectTransform>();
    PanelAnimations::Attach(panel, PanelAnimations::SlideIn(PanelAnimations::Side::Left, 300.0f));
    ui.Step();
    // The resting left edge is 180 - 100 = 80 and the slide starts 300 further left, at -220. The
    // bound of -170 leaves room for the first frame's movement.
    EXPECT_LT(rect.Rect().min.x, 80.0f - 250.0f);
    EXPECT_FLOAT_EQ(rect.Rect().min.y, 220.0f);
    ui.Run(PanelAnimations::OPEN_TIME + UIFixture::FRAME);
    EXPECT_FLOAT_EQ(rect.Rect().min.x, 80.0f);
}

TEST(PanelAnimationsTest, APulseSwellsAndComesBackEachPeriod) {
    UIFixture ui;
    Node& badge = ui.Box("Badge", {180, 320}, {40, 40});
    PanelAnimations::Attach(badge, PanelAnimations::Pulse(0.1f, 1.0f));
    ui.Run(0.5);
    // The peak of 1 + 0.1 comes at half the period, and the scale is back at 1 after a full one.
    EXPECT_NEAR(badge.transform().localScale().x, 1.1f, 0.01f);
    ui.Run(0.5);
    EXPECT_NEAR(badge.transform().localScale().x, 1.0f, 0.01f);
    ui.Run(0.5);
    EXPECT_NEAR(badge.transform().localScale().x, 1.1f, 0.01f) << "and again";

    // A period of zero is replaced by 1 s and logged.
    EXPECT_FLOAT_EQ(PanelAnimations::Pulse(0.1f, 0.0f)->states.front().duration, 1.0f);
    EXPECT_TRUE(ui.game.log().Contains("A pulse needs a period"));
}
