/*
 * Drives the purchase dialog and the reward dialog through their buttons, the back key and direct
 * calls, and checks coins, sounds and callbacks. `Dialogs` sets up both panels in a world with a
 * chosen number of coins, and `ChapterBuyer` plays the caller who is told whether the purchase
 * went through. A test opens a panel, runs a frame or two, acts, and then runs half a second
 * before it expects the panel to be gone.
 */
#include <gtest/gtest.h>

#include "base/game_mode.h"
#include "base/i_on_purchased.h"
#include "economy/confirm_purchase_panel2.h"
#include "economy/reward_panel.h"
#include "interface/back_button.h"
#include "localisation/language_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/economy/coin_world.h"

namespace {

// Opens chapter 1 of the box mode when the purchase goes through, as the level list does.
class ChapterBuyer : public ComponentBase<ChapterBuyer>, public IOnPurchased {
public:
    int purchased = 0;
    int cancelled = 0;
    void OnPurchased() override {
        ++purchased;
        // The unlocking is done here and not by the panel, so an open chapter shows that the
        // callback really arrived.
        PrefInfo::SetChapterUnlock(1, GameMode::MoveTheBox);
    }
    void OnCancelled() override { ++cancelled; }
};

struct Dialogs : CoinWorld {
    // The base class is constructed before these members, which is why their initialisers can
    // already use `scene()`.
    LanguageManager language;
    ConfirmPurchasePanel2& confirm = Panel<ConfirmPurchasePanel2>("Confirm Purchase");
    RewardPanel& reward = Panel<RewardPanel>("Reward");
    ChapterBuyer& buyer = scene().CreateNode("Level List").AddComponent<ChapterBuyer>();

    explicit Dialogs(int startCoins = 0) : CoinWorld(startCoins) {
        scene().GetRoot(0)->AddComponent<BackButton>();
        // Each panel gets its contents from `Build` before its `Init` runs, and one frame passes
        // before a test touches either.
        confirm.Build(kit());
        reward.Build(kit());
        confirm.Init();
        reward.Init();
        Frames(1);
    }
    template <class T>
    T& Panel(const char* name) {
        return scene().CreateNode(name).AddComponent<T>();
    }
    // Inside this struct plain `Panel` means the member template above, so the panel type has to
    // be written `::Panel`.
    Button& Find(const ::Panel& panel, const char* name) const {
        Button* button = Button::Find(panel.node(), name);
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    // A missing label gives "(none)", which keeps it apart from a label that exists but is empty,
    // as "Card/Need Text" is when the coins suffice.
    std::string TextOf(const ::Panel& panel, const char* name) const {
        const Node* label = panel.node().Find(name);
        return label != nullptr ? label->GetComponent<Text>()->text : "(none)";
    }
    void PressBack() {
        game->backKey().Press();
        Frames(1);
    }
};

TEST(ConfirmPurchasePanel2, WithEnoughCoinsBuyingPaysPlaysSuccessAndOpensTheChapter) {
    Dialogs d(500);
    d.confirm.Show(d.buyer, "UNLOCK CHAPTER", 300);
    d.Frames(1);
    EXPECT_EQ(d.TextOf(d.confirm, "Card/Title"), "UNLOCK CHAPTER");
    EXPECT_EQ(d.TextOf(d.confirm, "Card/Price/Price Text"), "300");
    EXPECT_EQ(d.TextOf(d.confirm, "Card/Need Text"), "");
    Button& buy = d.Find(d.confirm, "Buy");
    EXPECT_TRUE(buy.IsInteractable());
    EXPECT_EQ(d.TextOf(d.confirm, "Card/Buy/Label"), "BUY NOW");

    buy.Click();
    d.Run(0.5);
    // 500 coins less the price of 300.
    EXPECT_EQ(PrefInfo::GetCoin(), 200);
    EXPECT_EQ(d.sound->Count(SFX::success), 1);
    EXPECT_EQ(d.buyer.purchased, 1);
    EXPECT_TRUE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
    EXPECT_FALSE(d.confirm.IsShown());
}

TEST(ConfirmPurchasePanel2, WithTooFewCoinsItNamesWhatIsMissingAndBuysNothing) {
    Dialogs d(240);
    d.confirm.Show(d.buyer, "UNLOCK CHAPTER", 300);
    d.Frames(1);
    // The price of 300 less the 240 coins held leaves 60.
    EXPECT_EQ(d.TextOf(d.confirm, "Card/Need Text"), "You'll need 60 more coins");
    Button& buy = d.Find(d.confirm, "Buy");
    EXPECT_FALSE(buy.IsInteractable());
    // Calling `Accept` directly goes round the disabled button, so this shows that the panel
    // checks the coins itself.
    d.confirm.Accept();
    EXPECT_EQ(PrefInfo::GetCoin(), 240);
    EXPECT_EQ(d.buyer.purchased, 0);
    EXPECT_TRUE(d.confirm.IsShown());

    // Closing counts as declining: the buyer hears of it once and the chapter stays locked.
    d.Find(d.confirm, "Close").Click();
    d.Run(0.5);
    EXPECT_EQ(d.buyer.cancelled, 1);
    EXPECT_FALSE(d.confirm.IsShown());
    EXPECT_FALSE(PrefInfo::GetChapterUnlock(1, GameMode::MoveTheBox));
}

TEST(ConfirmPurchasePanel2, TheBackKeyDeclines) {
    Dialogs d(500);
    d.confirm.Show(d.buyer, "UNLOCK CHAPTER", 300);
    d.Frames(2);
    d.PressBack();
    d.Run(0.5);
    EXPECT_EQ(d.buyer.cancelled, 1);
    EXPECT_EQ(PrefInfo::GetCoin(), 500);
    EXPECT_FALSE(d.confirm.IsShown());
}

TEST(RewardPanel, ShowsTheNoticeCelebratesAndClaimsOnce) {
    Dialogs d;
    int claims = 0;
    d.reward.SetUp("Your gift", [&claims] { ++claims; });
    d.Frames(1);
    EXPECT_TRUE(d.reward.IsShown());
    EXPECT_EQ(d.TextOf(d.reward, "Card/Message"), "Your gift");
    // This must be an ASSERT, as the next line takes the last sound request, which is undefined on
    // an empty list.
    ASSERT_EQ(d.sound->Count(SFX::success), 1);
    EXPECT_FLOAT_EQ(d.sound->requests.back().volume, RewardPanel::SUCCESS_VOLUME);

    d.Find(d.reward, "Claim").Click();
    // No frame runs between the two claims, so the held call must be let go by the claim that
    // makes it, not once the panel has finished closing.
    d.reward.Claim();
    d.Run(0.5);
    EXPECT_EQ(claims, 1) << "a second claim finds nothing held";
    EXPECT_FALSE(d.reward.IsShown());

    // Shows the panel again without handing it a new call.
    d.reward.Active();
    d.reward.Claim();
    d.Run(0.5);
    EXPECT_FALSE(d.reward.IsShown()) << "without a held call a claim only closes";
}

// The back key takes the gift here, whereas in the purchase dialog it cancels.
TEST(RewardPanel, TheBackKeyClaimsRatherThanLosingTheReward) {
    Dialogs d;
    int claims = 0;
    d.reward.SetUp("Your gift", [&claims] { ++claims; });
    d.Frames(2);
    d.PressBack();
    d.Run(0.5);
    EXPECT_EQ(claims, 1);
    EXPECT_FALSE(d.reward.IsShown());
}

}  // namespace
