/*
 * Runs the loading screen through two routines and a per-frame Update. Loading creates the
 * operation and follows its progress, while Update is what advances it, so the bar moves only if
 * both run. Activation is held back until the bar is full and the transition has had its time;
 * when the operation then reports done, Update removes the loading screen. The label cycles on its
 * own, and the social SDK answers through callbacks that may outlive the loader.
 */
#include "shell/game_loader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "flow/controller.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/tint.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/sdk/social_sdk.h"
#include "platform/time/clock.h"
#include "profile/pref_info.h"
#include "shell/loading_bar.h"
#include "shell/loading_label.h"

namespace {
// Absorbs rounding in differences of clock times, so that a sum just short of the target does not
// cost one more frame.
constexpr double TIME_TOLERANCE = 1e-6;
}  // namespace

void GameLoader::Start() {
    Controller::CheckModeUnlock();
    LoadScene();
    StartRoutine(CycleLabel());
    // BACKGROUND_COLOR is an index, so the list needs at least four colours; with fewer, loading
    // still goes on.
    if (backGroundImage && bgColor.size() > BACKGROUND_COLOR) {
        backGroundImage->color = bgColor[BACKGROUND_COLOR];
    } else {
        Log::Current().Error("GameLoader: no background image or too few background colours");
    }
    if (panel) {
        panel->SetActive(true);
    }
    if (text) {
        text->color = Color{};
    }
    isListenerOff = PrefInfo::Get(PrefKeys::SOUND_ON);
    ConnectSocial();
}

void GameLoader::Update() {
    if (operation_ == nullptr || operation_->isDone()) {
        return;
    }
    operation_->Advance();
    // Asked again after Advance: a finished operation returns early above, so this is the one
    // frame in which the loading screen is destroyed.
    if (operation_->isDone() && loadingScene) {
        scene().Destroy(*loadingScene);
    }
}

void GameLoader::LoadScene() {
    // Two Loading routines at once would both write operation_ and the bar's track time.
    StopRoutine(loading_);
    loading_ = StartRoutine(Loading());
}

// A plain install has no link to follow; only a link that came without an address is a failure.
void GameLoader::AppLinkCallback(const AppLinkResult& result) {
    if (!result.hasLink) {
        return;
    }
    const std::optional<std::string> address =
        result.targetUrl.empty() ? std::nullopt : std::optional<std::string>(result.targetUrl);
    Controller::AppLinkCallback(result.rawResult, address);
}

Routine GameLoader::Loading() {
    co_await Wait::seconds(START_DELAY);
    operation_ = sceneLoad ? std::shared_ptr<SceneLoadOperation>(sceneLoad()) : nullptr;
    if (operation_ == nullptr) {
        Log::Current().Error("GameLoader: there is no game scene to load");
        co_return;
    }
    // Set before Update can advance the new operation, so the game scene cannot take over while
    // the bar is filling.
    operation_->allowSceneActivation = false;
    if (loadingBar) {
        if (TrackEntry* entry = loadingBar->SetAnimation(0, "animation", false)) {
            // A time scale of zero stops the animation from playing by itself; SetTrackTime alone
            // places it.
            entry->timeScale = 0.0f;
        }
    }
    const Clock& clock = scene().clock();
    float elapsed = 0.0f;
    while (operation_->progress() < SceneLoadOperation::READY_PROGRESS) {
        SetTrackTime(operation_->progress() * LOADING_TRACK_SCALE);
        elapsed += clock.deltaTime();
        co_await Wait::frame();
    }
    SetTrackTime(LOADED_TRACK_TIME);
    // Loading that took the whole fill time or longer goes straight to the full bar.
    const float rest = FILL_TIME - elapsed;
    const double phaseStart = clock.time();
    // After a load of 1 second, rest is 1.5; at 0.75 seconds into it the track stands at 4 + 4.333
    // * 0.5, about 6.17. With rest at zero or below the body is skipped, so it never divides by
    // zero.
    while (clock.time() - phaseStart + TIME_TOLERANCE < rest) {
        co_await Wait::frame();
        const auto since = static_cast<float>(clock.time() - phaseStart);
        SetTrackTime(LOADED_TRACK_TIME + FINISH_TRACK_SPAN * std::min(since, rest) / rest);
    }
    SetTrackTime(LoadingBar::FULL_TRACK_TIME);
    if (loadingTransition) {
        loadingTransition->SetActive(true);
    }
    co_await Wait::seconds(TRANSITION_TIME);
    operation_->allowSceneActivation = true;
}

Routine GameLoader::CycleLabel() {
    for (size_t shown = 0; isActiveAndEnabled(); shown = (shown + 1) % LABELS.size()) {
        if (text) {
            text->text = LABELS[shown];
        }
        co_await Wait::seconds(LABEL_HOLD);
    }
}

void GameLoader::SetTrackTime(float seconds) const {
    if (TrackEntry* entry = loadingBar ? loadingBar->GetCurrent(0) : nullptr) {
        entry->trackTime = seconds;
    }
}

void GameLoader::ConnectSocial() {
    SocialSdk& sdk = SocialSdk::Current();
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        return;
    }
    // The callbacks hold a Ref instead of a bare pointer, because the answer may come after the
    // loader is gone.
    const Ref<GameLoader> self(this);
    sdk.Init([self, &sdk] {
        sdk.ActivateApp();
        Log::Current().Debug("SOCIAL SDK READY");
        sdk.FetchDeferredAppLink([self](const AppLinkResult& result) {
            if (self) {
                self->AppLinkCallback(result);
            }
        });
    });
}
