/*
 * Filters vibration requests by the player's setting and keeps the last accepted one for each
 * thread.
 */
#include "platform/sdk/vibration.h"

#include <string>

#include "platform/log/log.h"
#include "platform/store/preference_store.h"

namespace {

thread_local std::optional<Vibration::Request> lastRequest;
thread_local uint64_t requestCount = 0;

bool IsSwitchedOn() {
    const PreferenceStore* store = PreferenceStore::Current();
    // Without a store, or without the key, the default of 1 leaves vibration on.
    return store == nullptr || store->GetInt(Vibration::SETTING_KEY, 1) != 0;
}

void Record(int32_t milliseconds) {
    if (!IsSwitchedOn()) {
        return;
    }
    // Numbers start at 1 and survive Forget, so two equal requests can still be told apart.
    lastRequest = Vibration::Request{milliseconds, ++requestCount};
}

}  // namespace

void Vibration::Vibrate() {
    Record(DEFAULT_LENGTH);
}

void Vibration::Vibrate(int32_t milliseconds) {
    // Also keeps callers from passing DEFAULT_LENGTH, which is negative, as a length.
    if (milliseconds <= 0) {
        Log::Current().Error("Vibration of " + std::to_string(milliseconds) + " ms ignored");
        return;
    }
    Record(milliseconds);
}

std::optional<Vibration::Request> Vibration::LastRequest() {
    return lastRequest;
}

void Vibration::Forget() {
    lastRequest.reset();
}
