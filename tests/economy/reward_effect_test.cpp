/*
 * Tests the flight of coin icons from a reward to the counter, where each landing adds one coin,
 * pops the counter and plays a sound. A world with one counter and one effect is stepped frame by
 * frame while icons spawn, fly and land. Timing is checked as closely as the totals, because the
 * effect takes a new flight only after the last icon of the current one has spawned. Rewards that
 * cannot fly, and amounts of zero or less, are covered too.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "economy/reward_effect.h"
#include "platform/ui/canvas.h"
#include "tests/economy/coin_world.h"

namespace {

constexpr Vec2 FROM{-41.0f, -91.0f};

struct Flight : CoinWorld {
    CountingCoinPanel& counter = Counter();
    RewardEffect& effect = RewardEffect::Build(kit(), counter.node());

    // One frame lets the counter start up before a flight heads for it.
    explicit Flight(int startCoins = 0) : CoinWorld(startCoins) { Frames(1); }

    // Landed icons stay in the list but are switched off, so only active ones are counted.
    int IconsInTheAir() const {
        return static_cast<int>(
            std::count_if(effect.icons.begin(), effect.icons.end(),
                          [](const Ref<Node>& icon) { return icon && icon->activeSelf(); }));
    }
    int CoinSounds() const {
        int count = 0;
        for (const auto& request : sound->requests) {
            const int value = static_cast<int>(request.sound);
            // Works because the six coin sounds have consecutive ids. The volume is checked along
            // the way for each one counted.
            if (value >= static_cast<int>(SFX::coinSingle1) && value <= static_cast<int>(SFX::coinSingle6)) {
                EXPECT_FLOAT_EQ(request.volume, RewardEffect::COIN_VOLUME);
                ++count;
            }
        }
        return count;
    }
};

TEST(RewardEffect, AFlightCreditsOneCoinPerIconAndPopsTheCounterAsEachLands) {
    const struct {
        int amount;
        bool quick;
    } cases[] = {{1, false}, {15, true}, {90, false}, {3, true}};
    for (const auto& [amount, quick] : cases) {
        SCOPED_TRACE(testing::Message() << amount << (quick ? " quick" : " normal"));
        Flight f(100);
        f.effect.SetUp(amount, PrizeType::Coin, FROM, quick);
        f.Frames(1);
        // Even a single coin must still be in the air after one frame.
        EXPECT_LT(f.coins->GetCoin(), 100 + amount) << "coins land one by one, not at once";
        f.Run(3.0);
        EXPECT_EQ(PrefInfo::GetCoin(), 100 + amount);
        EXPECT_EQ(f.counter.pops, amount);
        EXPECT_EQ(f.CoinSounds(), amount);
        EXPECT_EQ(f.IconsInTheAir(), 0);
        EXPECT_FALSE(f.effect.isActive);
    }
}

TEST(RewardEffect, SpawnsEveryIconWithinItsTime) {
    // 90 icons at 0.01 s take 0.9 s to spawn, and 3 quick ones at 0.1 s take 0.3 s.
    EXPECT_FLOAT_EQ(RewardEffect::SpawnInterval(90, false), 0.01f);
    EXPECT_FLOAT_EQ(RewardEffect::SpawnInterval(3, true), 0.1f);

    Flight quick;
    quick.effect.SetUp(3, PrizeType::Coin, FROM, true);
    EXPECT_EQ(quick.IconsInTheAir(), 1) << "the first icon at once";
    // 0.1 s is six frames, so the fifth must still show one icon and the sixth brings the second.
    quick.Frames(5);
    EXPECT_EQ(quick.IconsInTheAir(), 1);
    quick.Frames(1);
    EXPECT_EQ(quick.IconsInTheAir(), 2) << "the next 0.1 s later";
    quick.Frames(6);
    EXPECT_EQ(quick.IconsInTheAir(), 3);

    Flight many;
    many.effect.SetUp(90, PrizeType::Coin, FROM, false);
    many.Run(0.5);
    // Fifty icons in thirty frames means that a single frame may have to spawn more than one.
    EXPECT_NEAR(static_cast<int>(many.effect.icons.size()), 50, 2) << "about one icon each 0.01 s";
    // Brings the total to about 0.92 s, just past the 0.9 s needed to spawn all 90.
    many.Run(0.42);
    EXPECT_EQ(many.effect.icons.size(), 90u);
    EXPECT_FALSE(many.effect.isActive) << "free again once the last icon is on its way";
}

TEST(RewardEffect, IconsLandOnTheCounter) {
    Flight f;
    const Vec2 counter = f.counter.GetComponent<RectTransform>()->Rect().center();
    // The target is measured from the centre of the canvas, as is the icon's anchored position
    // that it is compared with below.
    EXPECT_EQ(f.effect.TargetPosition(), counter - Canvas::CurrentRect().center());
    f.effect.SetUp(1, PrizeType::Coin, FROM, false);
    while (f.coins->GetCoin() == 0) {
        const Node& icon = *f.effect.icons.front();
        // Read before the step, because the icon may be gone after the frame that credits the
        // coin. The last position seen before that frame is the one compared.
        const Vec2 at = icon.GetComponent<RectTransform>()->anchoredPosition;
        f.Frames(1);
        if (f.coins->GetCoin() == 1) {
            EXPECT_EQ(at, f.effect.TargetPosition()) << "it shrinks away on the counter";
        }
    }
}

TEST(RewardEffect, ARewardWonWhileAFlightSpawnsIsCreditedAtOnceNotLost) {
    Flight f;
    f.effect.SetUp(5, PrizeType::Coin, FROM, false);
    // The first flight is still spawning, so this reward skips the icons and its 7 coins arrive at
    // once.
    f.effect.SetUp(7, PrizeType::Coin, FROM, false);
    EXPECT_EQ(PrefInfo::GetCoin(), 7) << "the second reward has no flight of its own";
    f.Run(3.0);
    EXPECT_EQ(PrefInfo::GetCoin(), 12);
    // Six pops in all: one for the 7 coins credited together and five for the icons that land.
    EXPECT_EQ(f.counter.pops - 1, 5) << "only the first flight's icons land";

    f.effect.SetUp(2, PrizeType::Coin, FROM, true);
    f.Run(2.0);
    EXPECT_EQ(PrefInfo::GetCoin(), 14) << "once the first has spawned, the next flight goes";
}

TEST(RewardEffect, NoCoinsOrLessSpawnsNothing) {
    // A negative amount must not take coins away either: the balance stays at 10.
    for (int amount : {0, -4}) {
        Flight f(10);
        f.effect.SetUp(amount, PrizeType::Coin, FROM, false);
        EXPECT_FALSE(f.effect.isActive);
        f.Run(1.0);
        EXPECT_TRUE(f.effect.icons.empty());
        EXPECT_EQ(PrefInfo::GetCoin(), 10);
        EXPECT_EQ(f.counter.pops, 0);
    }
}

}  // namespace
