/*
 * Sends requests for a rewarded video through the master control and counts what each listener
 * hears back. VideoFixture puts two listeners into the fixture's scene and Ask requests double
 * coins for one of them; the tests then let game time run, click or press back, and read the
 * counters. The last test works on a plain flow fixture, where the same request ends in a message.
 */
#include <gtest/gtest.h>

#include "base/i_on_purchased.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "services/master_control.h"
#include "tests/hud/result_fixture.h"

namespace {

// Counts calls instead of keeping flags, so that a reward paid twice shows up as 2.
class PurchaseListener : public ComponentBase<PurchaseListener>, public IOnPurchased {
public:
    int purchased = 0;
    int cancelled = 0;
    void OnPurchased() override { ++purchased; }
    void OnCancelled() override { ++cancelled; }
};

struct VideoFixture : ResultFixture {
    PurchaseListener& first = game->scene().CreateNode("First").AddComponent<PurchaseListener>();
    PurchaseListener& second = game->scene().CreateNode("Second").AddComponent<PurchaseListener>();

    void Ask(PurchaseListener& listener) { master->ShowRewardedAd(RewardType::DoubleCoin, &listener); }
};

// The video runs on real time, so it also plays while the game is paused; a second request while it plays
// starts nothing, but the reward goes to the later listener, once.
TEST(RewardedVideoStandIn, AVideoWatchedToTheEndPaysTheLatestListenerOnce) {
    VideoFixture fixture;
    fixture.game->clock().SetTimeScale(0.0f);
    fixture.Ask(fixture.first);
    // After 1.1 s the bar is at about 0.55, which puts the whole video near 2 s; the 0.9 s left is
    // shown rounded up, as 1s.
    fixture.Run(1.1);
    EXPECT_TRUE(fixture.video.IsPlaying());
    EXPECT_EQ(fixture.video.countdown->text, "Reward in 1s");
    EXPECT_NEAR(fixture.video.progress->fillAmount, 0.55f, 0.02f);
    fixture.Ask(fixture.second);
    // The total is now 2.1 s, just past the end. Had the second request restarted the video, it
    // would still be playing here.
    fixture.Run(1.0);
    EXPECT_FALSE(fixture.video.IsPlaying());
    EXPECT_EQ(fixture.first.purchased, 0);
    EXPECT_EQ(fixture.second.purchased, 1);
    EXPECT_EQ(fixture.master->currentRewardType, RewardType::NotUsing);
    fixture.Run(3.0);
    EXPECT_EQ(fixture.second.purchased, 1);
}

TEST(RewardedVideoStandIn, ClosingEarlyByButtonOrBackKeyPaysNothing) {
    VideoFixture fixture;
    fixture.Ask(fixture.first);
    fixture.Run(0.5);
    fixture.Click("Close Video");
    fixture.Run(0.5);
    fixture.Ask(fixture.first);
    fixture.Step(2);
    fixture.game->backKey().Press();
    // Runs past a full video, so a countdown that outlived the closing would pay out within this
    // time.
    fixture.Run(RewardedVideoStandIn::DURATION + 1.0);
    EXPECT_FALSE(fixture.video.IsPlaying());
    EXPECT_EQ(fixture.first.cancelled, 2);
    EXPECT_EQ(fixture.first.purchased, 0);
    // The empty check must come first, because back() on an empty container is undefined.
    EXPECT_TRUE(BackButton::Instance->listeners.empty() ||
                BackButton::Instance->listeners.back() != &fixture.video)
        << "the video left the back-key stack";
}

TEST(RewardedVideoStandIn, WithoutAVideoThePlayerIsToldSo) {
    FlowFixture flow;
    PurchaseListener& listener = flow.game->scene().CreateNode("Listener").AddComponent<PurchaseListener>();
    flow.master->ShowRewardedAd(RewardType::DoubleCoin, &listener);
    flow.Run(3.0);
    ASSERT_EQ(flow.messages->shown.size(), 1u);
    EXPECT_EQ(flow.messages->shown[0].type, DialogType::NoConnectionMessage);
    EXPECT_EQ(flow.messages->shown[0].texts[0], "SOMETHING'S WRONG");
    EXPECT_EQ(listener.purchased, 0);
}

}  // namespace
