/*
 * Follows a coin balance from the manager to the stored profile and to the counters on screen.
 * Each test with a world steps a frame first so that new counters have started, then changes the
 * balance and reads the text, the pops or the scale. The formatting of the text is tested on its
 * own, without a game.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/economy/coin_world.h"

namespace {

TEST(CoinManager, CounterTextPadsToFiveDigitsWithDimZeros) {
    // Dim zeros fill up to five digits: 120 has three, so two zeros go inside the tag. Zero counts
    // as one digit and gets four, and from five digits on the tag stays but is empty.
    const struct {
        int coin;
        std::string text;
    } cases[] = {
        {7, "<color=#1F3461>0000</color>7"},       {120, "<color=#1F3461>00</color>120"},
        {0, "<color=#1F3461>0000</color>0"},       {12345, "<color=#1F3461></color>12345"},
        {123456, "<color=#1F3461></color>123456"},
    };
    for (const auto& [coin, text] : cases) {
        EXPECT_EQ(CoinManager::CounterText(coin), text) << coin;
    }
}

TEST(CoinManager, SetCoinAddsUpdateCoinSetsAndBothStoreAndShow) {
    CoinWorld w(40);
    CountingCoinPanel& counter = w.Counter();
    w.Frames(1);
    EXPECT_EQ(w.coins->GetCoin(), 40) << "the balance comes from the profile";
    EXPECT_EQ(counter.coinText->text, CoinManager::CounterText(40)) << "a new counter shows the balance";

    // SetCoin adds its argument, so 40 - 15 = 25, while UpdateCoin below replaces the balance.
    w.coins->SetCoin(-15);
    EXPECT_EQ(PrefInfo::GetCoin(), 25);
    EXPECT_EQ(counter.coinText->text, CoinManager::CounterText(25));
    w.coins->UpdateCoin(900);
    EXPECT_EQ(PrefInfo::GetCoin(), 900);
    EXPECT_EQ(counter.coinText->text, CoinManager::CounterText(900));
    // One pop for each change; showing the first balance does not count as one.
    EXPECT_EQ(counter.pops, 2);
}

TEST(CoinPanel, PopsUpToAboutAThirdLargerAndSettlesInFiveFrames) {
    CoinWorld w;
    CountingCoinPanel& counter = w.Counter();
    w.Frames(1);
    w.coins->SetCoin(1);
    float largest = 0.0f;
    int frames = 0;
    // The scale is exactly 1 both before the pop and after it, so the first pass is let through
    // unchecked. The limit of 20 ends the loop if the counter never settles.
    for (; frames < 20 && (frames == 0 || counter.popPart->transform().localScale().x != 1.0f); ++frames) {
        largest = std::max(largest, counter.popPart->transform().localScale().x);
        w.Frames(1);
    }
    EXPECT_NEAR(largest, 1.328f, 0.01f);
    EXPECT_EQ(frames, 5);
}

TEST(CoinPanel, AHiddenCounterTakesTheTextWithoutPopping) {
    CoinWorld w;
    CountingCoinPanel& shown = w.Counter("Shown");
    CountingCoinPanel& hidden = w.Counter("Hidden");
    w.Frames(1);
    // Switches off the holder above the counter, so the counter is hidden through its parent and
    // not by its own flag.
    hidden.node().parent()->SetActive(false);

    w.coins->SetCoin(120);
    EXPECT_EQ(hidden.coinText->text, CoinManager::CounterText(120));
    EXPECT_EQ(hidden.pops, 0);
    EXPECT_EQ(shown.pops, 1);
}

}  // namespace
