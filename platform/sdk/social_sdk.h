#pragma once

#include <functional>
#include <string>

#include "platform/core/thread_current.h"

// The answer to a request for the install's deep link.
struct AppLinkResult {
    // The answer as the provider gave it.
    std::string rawResult;
    // The link's target address; empty when there is none.
    std::string targetUrl;
    // Why there is no address, when there is none.
    std::string error;
    // False for a plain install, which came through no link at all.
    bool hasLink = false;
};

// The social network's SDK as a local provider: no network, answers at once on the calling thread. The
// deferred deep link of the install is a setting (the command line's --deep-link). The SDK made last on a
// thread is that thread's `Current()` until it is destroyed.
class SocialSdk : public ThreadCurrent<SocialSdk> {
public:
    SocialSdk() = default;
    SocialSdk(const SocialSdk&) = delete;
    SocialSdk& operator=(const SocialSdk&) = delete;

    // The address the install was opened with; empty for a plain install.
    std::string deferredAppLink;

    bool IsInitialized() const { return isInitialized_; }
    void Init(const std::function<void()>& onDone);
    // Reports that the player opened the game.
    void ActivateApp() { ++activations_; }
    void FetchDeferredAppLink(const std::function<void(const AppLinkResult&)>& callback) const;
    int activations() const { return activations_; }

    // The SDK of this thread; a shared one that nothing has configured when none was made.
    static SocialSdk& Current();

private:
    bool isInitialized_ = false;
    int activations_ = 0;
};
