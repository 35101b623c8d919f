/*
 * Plays the effects that appear during a level in a headless game: an icon that flies to the goal
 * line, coin and spark bursts, and the coin counter over the result panel. The shared world adds a
 * camera, a HUD with a goal line and a node to hold the effects. Each test starts an effect, steps
 * frames and then reads positions, colours, sounds and active flags. The goal line's scale is the
 * signal that an icon has arrived.
 */
#include <gtest/gtest.h>

#include "audio_fx/coin_effect.h"
#include "audio_fx/icon_fly.h"
#include "economy/result_coin_overlay.h"
#include "hud/game_ui.h"
#include "hud/result_panel.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "tests/economy/coin_world.h"

namespace {

constexpr Color TEAL{0.1f, 0.7f, 0.6f, 1.0f};

struct InLevel : CoinWorld {
    // Initialised after the CoinWorld base, so the scene already exists; the goal line is created
    // as a child of this node.
    GameUI& ui = scene().CreateNode("HUD").AddComponent<GameUI>();
    Node& goalLine = scene().CreateNode("Goal Line", &ui.node());
    Node& holder = scene().CreateNode("Effects");

    InLevel() {
        Node& eye = scene().CreateNode("Main Camera");
        // The orthographic size is half the visible height, so the top edge of the view is at y =
        // 6. The destination expected in the first test counts on that number.
        eye.AddComponent<Camera>().orthographicSize = 6.0f;
        ui.goalLineText = &goalLine.AddComponent<Text>();
    }
    // The goal line swells when an icon reaches it.
    bool GoalLinePulses() const { return goalLine.transform().localScale().x != 1.0f; }
    // Frames until the goal line pulses, at most `limit`.
    int FramesToPulse(int limit) {
        int frames = 0;
        // An arrival after n frames returns n, and 0 if the line is already pulsing. When time
        // runs out the last increment makes the result limit + 1, so a check for less than the
        // limit fails.
        while (!GoalLinePulses() && frames++ < limit) {
            Frames(1);
        }
        return frames;
    }
};

TEST(IconFly, RisesThenFliesToTheGoalLineWhichPulsesOnArrival) {
    InLevel w;
    auto& icon = *IconFly::BuildTemplate(w.scene(), w.holder).GetComponent<IconFly>();
    icon.Active({1.0f, 1.0f}, TEAL, "goal_icon_3", true);
    EXPECT_EQ(icon.sr->sprite, "goal_icon_3");
    EXPECT_EQ(icon.sr->color, TEAL);
    // The particles must take the same colour as the picture.
    EXPECT_EQ(icon.ps.front()->main.startColor.min, TEAL);

    // Twelve frames are 0.2 s, enough for the rise but not for the flight; the height may be off
    // by one rise step.
    w.Frames(12);
    EXPECT_NEAR(icon.transform().localPosition().y, 1.0f + IconFly::RISE, IconFly::RISE_STEP)
        << "it pops up first";
    const Vec2 destination{IconFly::GOAL_LINE_X, 6.0f - IconFly::GOAL_LINE_DROP};
    EXPECT_EQ(IconFly::Destination(), destination);
    EXPECT_LT(w.FramesToPulse(300), 300);
    // Compared exactly, as the icon has to end on the spot and not just near it. FramesToPulse
    // stops in the frame of arrival, before the icon has shrunk away.
    EXPECT_EQ(icon.transform().localPosition(), destination);
    EXPECT_EQ(w.sound->Count(SFX::starFly), 1);
    w.Frames(4);
    EXPECT_FALSE(icon.IsActive()) << "it shrinks away and is free again";
}

TEST(IconFly, PlaysItsSoundOnlyWhenToldAndTheColourFormShowsNothing) {
    InLevel w;
    auto& icon = *IconFly::BuildTemplate(w.scene(), w.holder).GetComponent<IconFly>();
    // Switched off first, so that the next check shows whether Active turned it on.
    icon.node().SetActive(false);
    // The form with only a place and a colour must leave the icon off; the longer call below
    // switches it on.
    icon.Active({0.0f, 0.0f}, TEAL);
    EXPECT_FALSE(icon.IsActive());
    icon.Active({0.0f, 0.0f}, TEAL, "", false);
    EXPECT_EQ(icon.sr->sprite, "star_tintable") << "no picture given: it keeps its own";
    EXPECT_LT(w.FramesToPulse(300), 300);
    EXPECT_EQ(w.sound->Count(SFX::starFly), 0);
}

TEST(CoinEffect, BurstsInWhiteOrInAColourAndSwitchesItselfOff) {
    InLevel w;
    auto& coin = *CoinEffect::BuildCoin(w.scene(), w.holder).GetComponent<CoinEffect>();
    coin.Active({2.0f, 3.0f});
    EXPECT_TRUE(coin.IsActive());
    // The effect moves to the place it is given, and without a colour it is drawn in plain white.
    EXPECT_EQ(coin.transform().position(), (Vec2{2.0f, 3.0f}));
    ASSERT_FALSE(coin.sr.empty());
    EXPECT_EQ(coin.sr.front()->color, (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    // Three seconds is the limit for a burst to finish and switch itself off.
    w.Run(3.0);
    EXPECT_FALSE(coin.IsActive());

    auto& sparks = *CoinEffect::BuildCoin2(w.scene(), w.holder).GetComponent<CoinEffect>();
    sparks.Active({0.0f, 0.0f}, TEAL);
    for (const Ref<ParticleSystem>& system : sparks.ps) {
        EXPECT_EQ(system->main.startColor.min, TEAL);
    }
    w.Run(3.0);
    EXPECT_FALSE(sparks.IsActive());
}

TEST(ResultCoinOverlay, ShowsItsCounterWhileTheResultPanelIsOpen) {
    CoinWorld w;
    auto& result = w.scene().CreateNode("Result").AddComponent<ResultPanel>();
    Node& overlay = w.scene().CreateNode("Result Coins");
    Node& content = w.scene().CreateNode("Content", &overlay);
    auto& coins = overlay.AddComponent<ResultCoinOverlay>();
    // The overlay sits on the parent and switches only this child, so it can keep watching the
    // panel while its content is hidden.
    coins.content = &content;
    coins.resultPanel = &result.node();
    result.node().SetActive(false);
    // A change of the panel takes a frame to reach the overlay, hence one step before each check.
    w.Frames(1);
    EXPECT_FALSE(content.activeSelf());
    result.node().SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(content.activeSelf());
    result.node().SetActive(false);
    w.Frames(1);
    EXPECT_FALSE(content.activeSelf());
}

}  // namespace
