/*
 * Keeps one pending video request, a kind and a listener, from ShowRewardedAd until the video
 * ends. OnRewardedAd then pays by kind, while OnRewardedAdClosed tells the listener it was
 * declined; both reset the kind.
 */
#include "services/master_control.h"

#include "base/i_on_purchased.h"
#include "base/i_on_watch_ad.h"
#include "interface/message_panel.h"
#include "localisation/language_manager.h"
#include "services/rewarded_video_stand_in.h"

void MasterControl::ShowRewardedAd(RewardType rewardType, IOnPurchased* listener) {
    currentRewardType = rewardType;
    // A null listener, or one that is not a Component, is stored as null, and then nobody is
    // called back.
    currentPurchaseListener = dynamic_cast<Component*>(listener);
    RewardedVideoStandIn* video = RewardedVideoStandIn::Instance;
    if (video == nullptr) {
        currentRewardType = RewardType::NotUsing;
        currentPurchaseListener = nullptr;
        MessagePanel::Show(
            DialogType::NoConnectionMessage,
            {LanguageManager::LookUp("somethingwrong_text", "SOMETHING'S WRONG"),
             LanguageManager::LookUp("No_rewardedAd_text",
                                     "No available Videos at the moment-n-Please try again later")});
        return;
    }
    if (!video->IsPlaying()) {
        video->Play();
    }
}

void MasterControl::OnRewardedAd() {
    const RewardType paid = currentRewardType;
    // Cleared before the callback runs, so a new request made inside it is not wiped afterwards.
    currentRewardType = RewardType::NotUsing;
    switch (paid) {
        case RewardType::DoubleCoin:
        case RewardType::FreeCoin:
        case RewardType::Effect:
            if (IOnPurchased* listener = TakeListener()) {
                listener->OnPurchased();
            }
            break;
        case RewardType::FreeHint:
            if (IOnWatchAd::Instance != nullptr) {
                IOnWatchAd::Instance->OnWatchAd();
            }
            break;
        default:
            break;
    }
}

void MasterControl::OnRewardedAdClosed() {
    currentRewardType = RewardType::NotUsing;
    if (IOnPurchased* listener = TakeListener()) {
        listener->OnCancelled();
    }
}

IOnPurchased* MasterControl::TakeListener() {
    // The pointer is copied out before the reference is cleared, so a listener is handed out once
    // per request.
    auto* listener = dynamic_cast<IOnPurchased*>(currentPurchaseListener.Get());
    currentPurchaseListener = nullptr;
    return listener;
}
