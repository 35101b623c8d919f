/*
 * Tests the gift bar from stored progress to opened box, and the box that presents the prizes.
 * Progress is written to the profile and the bar is refreshed from it; opening a full bar resets
 * the progress, draws a prize, credits it and shows it in the box. Claiming only closes the box,
 * so balances are checked before and after it. The prize draw is also run on its own with a fixed
 * seed.
 */
#include "economy/gift_box.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/coin_manager.h"
#include "hud/hint_manager.h"
#include "interface/interface_kit.h"
#include "platform/core/random.h"
#include "platform/engine/game.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"
#include "services/present_box_stand_in.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// Members are built in the order they are declared, and each later one needs those before it: the
// game gives the scene, and the services are in place before the gift and the box are built.
struct GiftFixture {
    Game game{Game::Settings{.profilePath = "", .seed = 5, .captureLog = true}};
    // Called on the spot, so the node already has both managers when the reference is bound.
    Node& services = [this]() -> Node& {
        Node& node = game.scene().CreateNode("Services");
        node.AddComponent<CoinManager>();
        node.AddComponent<HintManager>();
        return node;
    }();
    InterfaceKit kit{game.scene()};
    Node& panels = game.scene().CreateNode("Panels");
    GiftBox& gift = GiftBox::Build(kit, panels, {{0.0f, 0.0f}, {260.0f, 46.0f}});
    PresentBoxStandIn& present = PresentBoxStandIn::Build(kit, panels);

    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, since the division can land just below a whole
        // number; 0.1 s gives 6 frames.
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    }
    // Writes the progress and refreshes the bar by hand, so no frame has to be stepped before the
    // bar is read.
    void Show(int steps) {
        PrefInfo::SetGiftProgress(steps);
        gift.UpdateProgress();
    }
};

struct BarCase {
    int steps;
    float fill;
    std::string text;
    bool ready;
};

TEST(GiftBox, FillsAStepPerWinAndIsReadyAtForty) {
    GiftFixture fixture;
    // The percentage is cut, not rounded: 39 of 40 is 97.5 and reads 97%. Progress past 40 stays
    // at a full bar.
    const std::vector<BarCase> cases = {
        {0, 0.0f, "0%", false},
        {20, 0.5f, "50%", false},
        {39, 39.0f / 40.0f, "97%", false},
        {40, 1.0f, "GET YOUR GIFT NOW", true},
        {55, 1.0f, "GET YOUR GIFT NOW", true},
    };
    for (const BarCase& c : cases) {
        fixture.Show(c.steps);
        EXPECT_FLOAT_EQ(fixture.gift.giftImage->fillAmount, c.fill) << c.steps;
        EXPECT_FLOAT_EQ(fixture.gift.progressBarImage->fillAmount, c.fill) << c.steps;
        EXPECT_EQ(fixture.gift.text->text, c.text) << c.steps;
        EXPECT_EQ(fixture.gift.isReady, c.ready) << c.steps;
    }
}

TEST(GiftBox, OpeningEmptiesTheBarAndCreditsThePrizeAsItIsShown) {
    GiftFixture fixture;
    fixture.Show(39);
    // At 39 the click has to leave both the box and the progress untouched.
    Button::Find(fixture.panels, "Open Gift")->Click();
    EXPECT_FALSE(fixture.present.node().activeSelf()) << "a gift that is not ready does nothing";
    EXPECT_EQ(PrefInfo::GetGiftProgress(), 39);

    fixture.Show(40);
    // The kind of prize is drawn at random, so the three balances are added up; the sum rises
    // whichever one is credited.
    const int before = CoinManager::Coins() + PrefInfo::GetTotalHint() + PrefInfo::GetTotalSkip();
    Button::Find(fixture.panels, "Open Gift")->Click();
    EXPECT_EQ(PrefInfo::GetGiftProgress(), 0);
    EXPECT_EQ(fixture.gift.text->text, "0%");
    EXPECT_FALSE(fixture.gift.isReady);
    EXPECT_TRUE(fixture.present.node().activeSelf());
    // Nothing has clicked the claim button yet, so a player who quits now already has the prize.
    EXPECT_GT(CoinManager::Coins() + PrefInfo::GetTotalHint() + PrefInfo::GetTotalSkip(), before)
        << "credited before the box is claimed";
}

TEST(GiftBox, PointsAtTheGiftTheFirstTimeItIsReadyOnly) {
    GiftFixture fixture;
    fixture.Show(40);
    EXPECT_TRUE(fixture.gift.tut->activeSelf());
    fixture.gift.Open();
    // Six frames for the pointer to be hidden after the gift is opened.
    fixture.Run(0.1);
    EXPECT_FALSE(fixture.gift.tut->activeSelf()) << "hidden once opened";
    // A second full bar must not bring the pointer back.
    fixture.Show(40);
    EXPECT_FALSE(fixture.gift.tut->activeSelf()) << "never again";
}

TEST(GiftBox, PrizesAreDoubledEntriesOfTheirKindsTable) {
    // A generator of its own with a fixed seed makes the 600 draws the same in every run.
    Random random(11);
    std::set<PrizeType> kinds;
    for (int draw = 0; draw < 600; ++draw) {
        const GiftBox::Prize prize = GiftBox::DrawPrize(random);
        kinds.insert(prize.type);
        switch (prize.type) {
            case PrizeType::Hint:
                // Tables of 1 and 2 hints, doubled.
                EXPECT_TRUE(prize.amount == 2 || prize.amount == 4) << prize.amount;
                EXPECT_EQ(prize.slot, 1);
                break;
            case PrizeType::Skip:
                EXPECT_EQ(prize.amount, 2);
                EXPECT_EQ(prize.slot, 1);
                break;
            // Anything that is neither a hint nor a skip lands here and must be coins, so a new
            // kind of prize fails until it gets a case.
            default:
                EXPECT_EQ(prize.type, PrizeType::Coin);
                // Allows 120, 140, 160, 180 and 200, which are 60 to 100 in steps of ten, doubled.
                EXPECT_TRUE(prize.amount >= 120 && prize.amount <= 200 && prize.amount % 20 == 0)
                    << prize.amount;
                // Coins go to the first slot, hints and skips to the second.
                EXPECT_EQ(prize.slot, 0);
        }
    }
    // All three kinds must have turned up, or a branch above would have gone unchecked.
    EXPECT_EQ(kinds.size(), 3u);
}

TEST(PresentBoxStandIn, ChainedPrizesFillTwoSlotsOfOneBoxAndAreCreditedAtOnce) {
    GiftFixture fixture;
    // Read rather than assumed, as a profile may start with some hints.
    const int hints = PrefInfo::GetTotalHint();
    // The last argument is the slot. The second call must add to the open box and not replace what
    // the first one put there.
    fixture.present.SetUp(150, PrizeType::Coin, 0);
    fixture.present.SetUp(2, PrizeType::Hint, 1);
    EXPECT_EQ(CoinManager::Coins(), 150);
    EXPECT_EQ(PrefInfo::GetTotalHint(), hints + 2);
    EXPECT_EQ(fixture.present.slotTexts[0]->text, "+150 COINS");
    EXPECT_EQ(fixture.present.slotTexts[1]->text, "+2 HINTS");

    Button::Find(fixture.panels, "Claim Gift")->Click();
    // Half a second for the box to close after the claim.
    fixture.Run(0.5);
    EXPECT_FALSE(fixture.present.node().activeSelf());
    EXPECT_FALSE(fixture.present.slotTexts[0]->node().activeSelf()) << "emptied for the next prize";
    EXPECT_EQ(CoinManager::Coins(), 150) << "claiming credits nothing more";
}

// The daily gift fills three slots; each line must be seen, above the button that takes them.
TEST(PresentBoxStandIn, TheDailyGiftsThreePrizesEachHaveTheirOwnLineAboveTheClaimButton) {
    GiftFixture fixture;
    fixture.present.SetUp(50, PrizeType::Coin, 0);
    fixture.present.SetUp(1, PrizeType::Skip, 1);
    fixture.present.SetUp(1, PrizeType::Hint, 2);
    fixture.Run(0.5);
    const UIRect claim = Button::Find(fixture.panels, "Claim Gift")->GetComponent<RectTransform>()->Rect();
    // Starts at the button's top edge and moves up to the top of each line. If the button ends at
    // 10, a lowest line from 12 to 20 passes and the next must start at 20 or higher.
    float below = claim.max.y;
    // From the lowest line up; canvas units grow upwards.
    for (auto slot = fixture.present.slotTexts.rbegin(); slot != fixture.present.slotTexts.rend(); ++slot) {
        // Covers all of the box's slots, so the three prizes must leave none of them hidden.
        ASSERT_TRUE((*slot)->node().activeInHierarchy());
        const UIRect line = (*slot)->GetComponent<RectTransform>()->Rect();
        EXPECT_GE(line.min.y, below) << (*slot)->text << " overlaps what is below it";
        below = line.max.y;
    }
}

}  // namespace
