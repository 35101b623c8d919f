/*
 * Checks effects that end by the clock: smoke counts as in use for a short lifetime after each
 * Active call, and a timer removes its node after two seconds. The tests step to just before and
 * just after each limit.
 */
#include <gtest/gtest.h>

#include "audio_fx/destroy_timer.h"
#include "audio_fx/effect_smoke_ani.h"
#include "platform/render/sprite_renderer.h"
#include "tests/audio_fx/effect_world.h"

namespace {

TEST(EffectSmokeAniTest, InUseWhileShownAndFreeAgainAfterItsLifetime) {
    EffectWorld world;
    Node& node = world.Make("Smoke");
    auto& puff = world.Make("Puff", &node).AddComponent<SpriteRenderer>();
    auto& smoke = node.AddComponent<EffectSmokeAni>();
    smoke.ani = &puff;
    // Hidden by hand, since being shown is what makes the effect count as in use.
    node.SetActive(false);
    EXPECT_FALSE(smoke.IsActive());

    smoke.Active({2.0f, 3.0f}, Color{1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(smoke.IsActive());
    EXPECT_EQ(node.transform().position(), (Vec2{2.0f, 3.0f}));
    world.Run(0.25);
    EXPECT_TRUE(smoke.IsActive());
    EXPECT_GT(puff.transform().localScale().x, EffectSmokeAni::START_SCALE);
    // Brings the total to 19 frames, about 0.32 seconds, which is past the lifetime.
    world.Run(0.07);
    EXPECT_FALSE(smoke.IsActive());
}

TEST(EffectSmokeAniTest, ShownAgainItLivesItsFullLifetimeAgain) {
    EffectWorld world;
    Node& node = world.Make("Smoke");
    auto& smoke = node.AddComponent<EffectSmokeAni>();
    smoke.Active({});
    world.Run(0.2);
    // Restarts the count: 0.4 seconds after the first call the smoke is still shown, because only
    // 0.2 have passed since this one.
    smoke.Active({});
    world.Run(0.2);
    EXPECT_TRUE(smoke.IsActive());
    world.Run(0.12);
    EXPECT_FALSE(smoke.IsActive());
}

TEST(DestroyTimerTest, RemovesItsNodeOnceTwoSecondsHavePassed) {
    EffectWorld world;
    // A Ref turns false once its node is destroyed, where a plain reference would dangle.
    Ref<Node> node = &world.Make("Burst");
    node->AddComponent<DestroyTimer>();
    world.Run(1.95);
    EXPECT_TRUE(node);
    world.Run(0.1);
    EXPECT_FALSE(node);
}

}  // namespace
