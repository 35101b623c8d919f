/*
 * Answers deep link requests from the deferredAppLink setting. Callbacks run before the call that
 * took them returns, and an empty callback is skipped.
 */
#include "platform/sdk/social_sdk.h"

namespace {

// Three outcomes: no link, a link without "://" (hasLink is true but targetUrl stays empty, with
// an error), and a usable address.
AppLinkResult ReadLink(const std::string& link) {
    if (link.empty()) {
        return {.rawResult = R"({"did_complete":true})", .targetUrl = "", .error = "no deferred app link"};
    }
    const std::string raw = R"({"target_url":")" + link + R"(","did_complete":true})";
    if (link.find("://") == std::string::npos) {
        return {.rawResult = raw,
                .targetUrl = "",
                .error = "the app link '" + link + "' is not an address",
                .hasLink = true};
    }
    return {.rawResult = raw, .targetUrl = link, .error = "", .hasLink = true};
}

}  // namespace

void SocialSdk::Init(const std::function<void()>& onDone) {
    // Set first, so onDone already sees the SDK as initialized.
    isInitialized_ = true;
    if (onDone) {
        onDone();
    }
}

void SocialSdk::FetchDeferredAppLink(const std::function<void(const AppLinkResult&)>& callback) const {
    if (callback) {
        callback(ReadLink(deferredAppLink));
    }
}

SocialSdk& SocialSdk::Current() {
    if (SocialSdk* sdk = Latest()) {
        return *sdk;
    }
    // Made on first use and kept for the thread's life, so changes to it persist between calls.
    thread_local SocialSdk fallback;
    return fallback;
}
