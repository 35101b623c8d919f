/*
 * Exercises the effect pools: the manager fills one pool of hidden child nodes per effect type
 * when it is added, hands out an instance that is not in use, and adds another when the whole pool
 * is busy. Asking for an effect does not claim it; it counts as in use once Active has been called
 * on it. The fixture builds a new manager before each test, and the static calls reach it through
 * Instance.
 */
#include "audio_fx/effect_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "content/sorting_layer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "tests/audio_fx/effect_world.h"

namespace {

struct EffectManagerTest : ::testing::Test {
    EffectWorld world;
    Node& services = world.Make("Services");
    EffectManager* manager = nullptr;

    // Adding the component to an active node is enough to fill the pools, so the tests can read
    // them without running a frame.
    void SetUp() override { manager = &services.AddComponent<EffectManager>(); }

    // Reads the pool directly instead of asking for an effect, since a request may grow the pool
    // that is being counted.
    const std::vector<Ref<EffectAbstract>>& Pool(EffectType type) { return manager->effectList[type]; }
};

TEST_F(EffectManagerTest, EveryKindStartsWithItsPoolOfHiddenInstances) {
    const std::pair<EffectType, size_t> expected[] = {
        {EffectType::Explode, 5},
        {EffectType::ExplodeFirework, 5},
        {EffectType::StarPopUp, 5},
        {EffectType::Smoke, 5},
        {EffectType::TNT, 4},
        {EffectType::WhiteSmoke, 10},
        {EffectType::FireworkDestroy, 3},
        {EffectType::StarBoxIcon, 2},
        {EffectType::EffectMesh, 4},
        {EffectType::EffectSmokeDisappear, 4},
        {EffectType::dirtEffect, 25},
        {EffectType::Coin, 4},
        {EffectType::Coin2, 4},
        {EffectType::Explode2, 4},
        {EffectType::WhiteSmokeAppear, 4},
        {EffectType::LightingAppear, 4},
    };
    EXPECT_EQ(EffectManager::Instance, manager);
    for (const auto& [type, count] : expected) {
        SCOPED_TRACE(static_cast<int>(type));
        ASSERT_EQ(Pool(type).size(), count);
        for (const Ref<EffectAbstract>& effect : Pool(type)) {
            ASSERT_TRUE(effect);
            EXPECT_FALSE(effect->node().activeSelf());
            EXPECT_FALSE(effect->IsActive());
            EXPECT_EQ(effect->node().parent(), &services);
        }
    }
}

TEST_F(EffectManagerTest, EveryEffectDrawsOnTheEffectsLayer) {
    for (const Ref<Node>& original : manager->templates) {
        ASSERT_TRUE(original);
        for (const Renderer* renderer : original->GetComponentsInChildren<Renderer>(true)) {
            EXPECT_EQ(renderer->sortingLayer, SortingLayer::Effects) << original->name;
        }
    }
}

// The pool for this type starts with 25 instances, so 25 running effects use it up and the next
// request has to create one.
TEST_F(EffectManagerTest, TheTwentySixthDustGrowsThePoolForGood) {
    std::set<EffectAbstract*> playing;
    for (int index = 0; index < 25; ++index) {
        EffectAbstract* dust = EffectManager::Effect(EffectType::dirtEffect);
        ASSERT_NE(dust, nullptr);
        dust->Active({static_cast<float>(index) * 0.1f, 0.0f}, 40.0f);
        // The set drops repeats, so a size of 25 proves that no running instance was handed out a
        // second time.
        playing.insert(dust);
    }
    EXPECT_EQ(playing.size(), 25u);
    EffectAbstract* extra = EffectManager::Effect(EffectType::dirtEffect);
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(playing.contains(extra));
    extra->Active({0.0f, 1.0f}, 40.0f);
    EXPECT_EQ(Pool(EffectType::dirtEffect).size(), 26u);

    // Two seconds are enough for the dust to end. The extra instance stays in the pool, and the
    // search begins at the front again, so the first instance is the one reused.
    world.Run(2.0);
    EXPECT_EQ(Pool(EffectType::dirtEffect).size(), 26u);
    EXPECT_EQ(EffectManager::Effect(EffectType::dirtEffect), Pool(EffectType::dirtEffect).front().Get());
}

TEST_F(EffectManagerTest, AnInstanceInUseIsNotHandedOutTwice) {
    EffectAbstract* first = EffectManager::Effect(EffectType::Smoke);
    // Nothing was activated between the two requests, so both give the same instance. Callers must
    // activate what they get before asking again.
    EXPECT_EQ(EffectManager::Effect(EffectType::Smoke), first);
    first->Active({1.0f, 1.0f});
    EXPECT_NE(EffectManager::Effect(EffectType::Smoke), first);
}

TEST_F(EffectManagerTest, AKindWithoutAUsableTemplateIsLoggedAndShowsNothing) {
    Node& other = world.Make("Other Services");
    // The node is switched off while the component is added, so the templates can be replaced
    // before the manager sets itself up on activation.
    other.SetActive(false);
    auto& broken = other.AddComponent<EffectManager>();
    Node& notAnEffect = world.Make("Plain");
    // Three faults in one list: entry 0 is an empty reference, entry 1 is a node without an effect
    // component, and later types lie past the end. Each must give null instead of an instance.
    broken.templates = {Ref<Node>(), Ref<Node>(&notAnEffect)};
    other.SetActive(true);

    EXPECT_EQ(broken.GetEffect(EffectType::Explode), nullptr);
    EXPECT_EQ(broken.GetEffect(EffectType::ExplodeFirework), nullptr);
    EXPECT_EQ(broken.GetEffect(EffectType::LightingAppear), nullptr);
    EXPECT_TRUE(world.game.log().Contains("No template for effect 0"));
    EXPECT_TRUE(world.game.log().Contains("'Plain' of effect 1 is not an effect"));
    world.Frames(1);
    EXPECT_EQ(other.childCount(), 2u);
}

TEST_F(EffectManagerTest, FireworksPlayUntilStoppedAndTheTopOnesApart) {
    ASSERT_FALSE(manager->fireworks.empty());
    ASSERT_FALSE(manager->fireworksTop.empty());
    EffectManager::Fireworks();
    world.Run(0.5);
    for (const Ref<ParticleSystem>& shell : manager->fireworks) {
        EXPECT_TRUE(shell->isPlaying());
        EXPECT_GT(shell->particleCount(), 0);
    }
    // The top shells are a separate group that Fireworks leaves alone; they wait for FireWorkTop.
    for (const Ref<ParticleSystem>& shell : manager->fireworksTop) {
        EXPECT_FALSE(shell->isPlaying());
    }
    // At 3.5 seconds in total the shells still play, so they go on until StopFireworks is called.
    world.Run(3.0);
    EXPECT_TRUE(manager->fireworks.front()->isPlaying());

    EffectManager::StopFireworks();
    for (const Ref<ParticleSystem>& shell : manager->fireworks) {
        EXPECT_TRUE(shell->isStopped());
    }
    manager->FireWorkTop();
    EXPECT_TRUE(manager->fireworksTop.front()->isPlaying());
}

// Uses no fixture, so there is no manager. The request must answer null and both fireworks calls
// must return quietly. It also needs the managers of earlier tests to have cleared Instance when
// their worlds ended.
TEST(EffectManagerWithoutInstanceTest, RequestsFindNothing) {
    EffectWorld world;
    EXPECT_EQ(EffectManager::Effect(EffectType::Explode), nullptr);
    EffectManager::Fireworks();
    EffectManager::StopFireworks();
}

}  // namespace
