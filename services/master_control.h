#pragma once

#include "base/reward_type.h"
#include "base/singleton_component.h"
#include "platform/scene/ref.h"

class IOnPurchased;

// The game's way to the outside world: whether the device is online, and rewarded videos, each paid to
// whoever asked for it once it has been watched to the end.
class MasterControl : public ComponentBase<MasterControl, SingletonComponent<MasterControl>> {
public:
    bool isConnected = false;
    // The kind of the video asked for last.
    RewardType currentRewardType = RewardType::NotUsing;
    // Who is paid for a DoubleCoin, FreeCoin or Effect video; must implement IOnPurchased.
    Ref<Component> currentPurchaseListener;

    // Plays a video for `rewardType`. While one plays a new request starts nothing, but its kind and listener
    // take the place of the first ones. With no video to show the player is told so. `listener` may be null
    // and must be a component.
    virtual void ShowRewardedAd(RewardType rewardType, IOnPurchased* listener);
    // The video was watched to the end: its reward is paid.
    void OnRewardedAd();
    // The video was closed early: nothing is paid and the listener hears that it was declined.
    void OnRewardedAdClosed();

    static bool IsConnected() { return Instance != nullptr && Instance->isConnected; }

private:
    IOnPurchased* TakeListener();
};
