/*
 * Drives the result panel through a fixture that opens it with a level, coins, a bonus and a star
 * count, then steps frames and clicks buttons by name. Outcomes are read from the panel's labels,
 * the recorded sounds and the shared coin total. Medals, payout and video all run on game time, so
 * how many frames pass between opening, clicking and checking decides what a test proves.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/coin_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "tests/hud/result_fixture.h"

namespace {

constexpr double FRAME = FlowFixture::FRAME;

struct OfferCase {
    GameMode mode;
    float r;
    std::string sign;
    int number;
};

TEST(ResultPanel, OffersAFactorOrInTheDailyChallengeAnAddend) {
    // The rows sit on both sides of each threshold: 0.149 still gives 3 and 0.15 gives 4, 0.299
    // gives 4 and 0.3 gives 5, 0.399 gives 5 and 0.4 drops to 2. The challenge rows follow the
    // same bands with 15, 20, 25 and 10 as amounts to add.
    const std::vector<OfferCase> cases = {
        {GameMode::MoveTheBox, 0.0f, "X", 3},   {GameMode::MoveTheBox, 0.149f, "X", 3},
        {GameMode::KillThemAll, 0.15f, "X", 4}, {GameMode::MoveTheBox, 0.299f, "X", 4},
        {GameMode::MoveTheBox, 0.3f, "X", 5},   {GameMode::HelpStickman, 0.399f, "X", 5},
        {GameMode::MoveTheBox, 0.4f, "X", 2},   {GameMode::MoveTheBox, 1.0f, "X", 2},
        {GameMode::challenge, 0.1f, "+", 15},   {GameMode::challenge, 0.2f, "+", 20},
        {GameMode::challenge, 0.35f, "+", 25},  {GameMode::challenge, 0.4f, "+", 10},
        {GameMode::challenge, 0.99f, "+", 10},
    };
    for (const OfferCase& c : cases) {
        const ResultPanel::MultiplyOffer offer = ResultPanel::OfferFor(c.mode, c.r);
        EXPECT_EQ(offer.sign, c.sign) << "r " << c.r;
        EXPECT_EQ(offer.number, c.number) << "r " << c.r;
    }
}

// The offer is shown on the button, the payout goes in, and a watched video shows the new amounts and pays
// the difference.
struct PayoutCase {
    GameMode mode;
    int coin, bonus, multiply;
    std::string coinShown, bonusShown;
    int paidInAll;
};

TEST(ResultPanel, AWatchedVideoMultipliesThePayoutOrAddsToTheBonus) {
    // A factor applies to both amounts: 15 and 5 with 3 become 45 and 15, 60 in all. A challenge
    // leaves the coins alone and adds to the bonus: 75 and 5 with 10 become 75 and 15, 90 in all.
    const std::vector<PayoutCase> cases = {
        {GameMode::MoveTheBox, 15, 5, 3, "45", "15", 60},  {GameMode::MoveTheBox, 15, 0, 2, "30", "0", 30},
        {GameMode::KillThemAll, 10, 5, 5, "50", "25", 75}, {GameMode::challenge, 75, 0, 20, "75", "20", 95},
        {GameMode::challenge, 75, 5, 10, "75", "15", 90},
    };
    for (const PayoutCase& c : cases) {
        ResultFixture result;
        // The mode has to be in place before the panel opens, because the sign on the button is
        // checked straight afterwards.
        result.flow->selectedLevelData = FlowFixture::Level(c.mode, 3);
        result.Open(3, c.coin, c.bonus, 3);
        const std::string sign = c.mode == GameMode::challenge ? "+" : "X";
        EXPECT_EQ(result.panel.doubleCoinText->text.substr(0, 1), sign);
        EXPECT_EQ(result.panel.coinText->text, std::to_string(c.coin));
        // The plain payout must have arrived before the video starts. In the first case 20 coins
        // are in by now, so the video has to add 40 to reach 60, not another 60.
        result.Run(1.0);
        EXPECT_EQ(CoinManager::Coins(), c.coin + c.bonus) << "the result's own payout";

        // Replaces the number chosen on opening, which can differ from run to run of the loop, so
        // that the expected amounts are fixed.
        result.panel.coinMultiply = c.multiply;
        result.Click("Multiply");
        // One second beyond the video's length leaves time for the reward to be paid and the
        // labels to change.
        result.Run(RewardedVideoStandIn::DURATION + 1.0);
        EXPECT_FALSE(result.panel.doubleCoinButton->activeSelf()) << "the offer is used up";
        EXPECT_EQ(result.panel.coinText->text, c.coinShown) << "x" << c.multiply;
        EXPECT_EQ(result.panel.bonusCoinText->text, c.bonusShown) << "x" << c.multiply;
        EXPECT_EQ(CoinManager::Coins(), c.paidInAll) << "x" << c.multiply;
    }
}

TEST(ResultPanel, ShowsTheLevelTheOfferAndACongratulationForTheStars) {
    ResultFixture result;
    result.Open(12, 15, 0, 3);
    EXPECT_EQ(result.panel.nextLevelText->text, "LEVEL 12");
    const std::string offer = result.panel.doubleCoinText->text;
    // The test does not pin down which factor comes up, so each of the four possible ones is
    // accepted.
    EXPECT_TRUE(offer == "X2 COINS" || offer == "X3 COINS" || offer == "X4 COINS" || offer == "X5 COINS")
        << offer;
    EXPECT_FALSE(result.panel.congratText->text.empty());
    // A dash left in the text would mean that the list was shown without being split.
    EXPECT_EQ(result.panel.congratText->text.find('-'), std::string::npos) << "one piece of the list";
}

TEST(ResultPanel, ASkippedLevelShowsNoMedalAndPaysOnlyThePickedUpCoins) {
    ResultFixture result;
    result.Open(3, 0, 2, 0);
    // Three medals would be out by about 1.6 s, so after 2 s a missing medal is not merely a late
    // one.
    result.Run(2.0);
    for (const Ref<Node>& medal : result.panel.medals) {
        EXPECT_FALSE(medal->activeSelf());
    }
    EXPECT_EQ(result.SoundCount(SFX::star1), 0);
    EXPECT_EQ(CoinManager::Coins(), 2);
}

// One medal per star, each with the next star sound, 0.8 s after the panel opens and about 0.4 s apart;
// each pops from double size and settles at full size and full opacity.
TEST(ResultPanel, PopsOneMedalPerStarWithRisingSounds) {
    for (int stars = 1; stars <= 3; ++stars) {
        ResultFixture result;
        result.Open(1, 15, 0, stars);
        // Stopping at 0.9 s catches the first medal about 0.1 s into its pop, when its scale and
        // opacity are still between start and end.
        std::vector<std::pair<SFX, double>> heard = result.Sounds(0.9);
        const float poppingScale = result.panel.medals[0]->transform().localScale().x;
        EXPECT_GT(poppingScale, 1.2f) << "medal 0 is still shrinking into place";
        EXPECT_LT(poppingScale, 2.0f);
        EXPECT_LT(result.panel.medals[0]->GetComponent<CanvasGroup>()->alpha, 1.0f);
        for (const auto& later : result.Sounds(1.5)) {
            // The second recording counts from zero again, so the 0.9 s already run is added: a
            // star heard 0.3 s into it counts as 1.2 s.
            heard.emplace_back(later.first, later.second + 0.9);
        }

        const auto& requests = result.sound->requests;
        // Sounds requested before the opening are skipped by offset. This must be an assertion
        // that stops the test, because the next lines index two entries past that offset.
        ASSERT_GE(requests.size(), result.soundsBeforeOpen + 2);
        EXPECT_EQ(requests[result.soundsBeforeOpen].sound, SFX::win);
        EXPECT_EQ(requests[result.soundsBeforeOpen + 1].sound, SFX::clap) << "the first level always claps";
        const SFX starSounds[] = {SFX::star1, SFX::star2, SFX::star3};
        std::vector<double> starTimes;
        for (const auto& [name, at] : heard) {
            for (int i = 0; i < 3; ++i) {
                if (name == starSounds[i]) {
                    // The number of stars heard so far must equal the index of this one; star2
                    // coming first would compare 0 with 1 and fail.
                    EXPECT_EQ(static_cast<int>(starTimes.size()), i) << "stars in rising order";
                    starTimes.push_back(at);
                }
            }
        }
        ASSERT_EQ(static_cast<int>(starTimes.size()), stars);
        for (int i = 0; i < stars; ++i) {
            // The tolerance is two and a half frames, about 0.04 s, around 0.8, 1.2 and 1.6 s.
            EXPECT_NEAR(starTimes[i], 0.8 + 0.4 * i, 2.5 * FRAME) << "star " << i + 1;
        }
        for (int i = 0; i < 3; ++i) {
            const Node& medal = *result.panel.medals[i];
            EXPECT_EQ(medal.activeSelf(), i < stars) << stars << " stars, medal " << i;
            if (i < stars) {
                // Compared exactly, so the pop has to end on its final value and not just close to
                // it.
                EXPECT_EQ(medal.transform().localScale().x, 1.0f);
                EXPECT_EQ(medal.GetComponent<CanvasGroup>()->alpha, 1.0f);
            }
        }
    }
}

TEST(ResultPanel, LeavingEarlyStopsTheMedalsButStillPaysTheCoins) {
    ResultFixture result;
    result.Open(3, 15, 5, 3);
    // A single frame keeps the click well ahead of both the first medal at 0.8 s and the payout.
    result.Step();
    result.Click("Next Level");
    result.Run(2.0);
    EXPECT_EQ(result.SoundCount(SFX::star1), 0);
    EXPECT_FALSE(result.panel.node().activeSelf()) << "closed";
    EXPECT_EQ(CoinManager::Coins(), 20) << "the payout had not taken off when the panel closed";
}

TEST(ResultPanel, NextPressedTwiceGoesOnOnceAndLocksTheOtherButtons) {
    ResultFixture result;
    result.Open(3, 15, 0, 3);
    result.Step(2);
    result.Click("Next Level");
    // No frame runs between the three clicks, so the lock has to take hold within the first click
    // itself. A lock set a frame later would let the second click and the replay through.
    result.Click("Next Level");
    result.Click("Replay");
    result.Run(1.0);
    EXPECT_EQ(result.SoundCount(SFX::clickSFX), 1);
    EXPECT_EQ(result.SoundCount(SFX::nextLevel), 1);
    EXPECT_EQ(result.SoundCount(SFX::restart), 0);
    EXPECT_TRUE(result.panel.press);
}

TEST(ResultPanel, ReplayRetriesTheLevel) {
    ResultFixture result;
    result.Open(3, 15, 0, 3);
    result.Step(2);
    result.Click("Replay");
    result.Run(1.0);
    EXPECT_EQ(result.SoundCount(SFX::restart), 1);
    EXPECT_EQ(result.SoundCount(SFX::nextLevel), 0);
    EXPECT_FALSE(result.panel.node().activeSelf());
}

TEST(ResultPanel, TheBackKeyGoesOnToTheNextLevel) {
    ResultFixture result;
    result.Open(3, 15, 0, 3);
    result.Step(2);
    result.game->backKey().Press();
    result.Run(1.0);
    EXPECT_EQ(result.SoundCount(SFX::nextLevel), 1);
    EXPECT_FALSE(result.panel.node().activeSelf());
    // The empty check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(BackButton::Instance->listeners.empty() ||
                BackButton::Instance->listeners.back() != &result.panel)
        << "the panel left the back-key stack";
}

TEST(ResultPanel, AClosedVideoChangesNothingAndTheOfferStays) {
    ResultFixture result;
    result.Open(3, 15, 5, 3);
    result.Run(1.0);
    result.Click("Multiply");
    result.Run(0.5);
    EXPECT_TRUE(result.video.IsPlaying());
    result.Click("Close Video");
    // Runs past the full length of the video, so a reward that was only delayed by closing it
    // would show up here.
    result.Run(RewardedVideoStandIn::DURATION + 0.5);
    EXPECT_TRUE(result.panel.doubleCoinButton->activeSelf());
    EXPECT_EQ(result.panel.coinText->text, "15");
    EXPECT_EQ(CoinManager::Coins(), 20);
}

// A factor of nothing pays nothing, so a skip without coins offers no video; an addend pays even then.
TEST(ResultPanel, OffersNoVideoWhenThereIsNothingToMultiply) {
    // With coins, bonus and stars all zero, a factor would give 0 while an addend still gives its
    // own amount.
    const std::vector<std::pair<GameMode, bool>> cases = {{GameMode::MoveTheBox, false},
                                                          {GameMode::challenge, true}};
    for (const auto& [mode, offered] : cases) {
        ResultFixture result;
        result.flow->selectedLevelData = FlowFixture::Level(mode, 3);
        result.Open(3, 0, 0, 0);
        result.Run(1.0);
        EXPECT_EQ(result.panel.doubleCoinButton->activeSelf(), offered) << ToString(mode);
        EXPECT_EQ(result.panel.multipliedNote->activeSelf(), offered) << "no note of a multiply in its place";
    }
    ResultFixture paid;
    // A bonus of 2 without level coins is enough to keep the offer.
    paid.Open(3, 0, 2, 0);
    EXPECT_TRUE(paid.panel.doubleCoinButton->activeSelf()) << "coins picked up are worth multiplying";
}

}  // namespace
