/*
 * Runs a timed screen in place of a video and reports to MasterControl whether it was watched to
 * its end. Play resets the timer and opens the screen, Update counts the time up to DURATION, and
 * the full run, the close button and the back key all finish in End. The node's active flag is
 * itself the playing state, so there is no second flag to keep in step. Build makes the screen
 * once and leaves it closed, ready for Play.
 */
#include "services/rewarded_video_stand_in.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "interface/back_button.h"
#include "interface/interface_kit.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "localisation/localized_label.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "services/master_control.h"

namespace {

constexpr Color SCREEN = Color::FromBytes(0x1B, 0x1D, 0x30);
constexpr float BAR_WIDTH = 260.0f;

}  // namespace

void RewardedVideoStandIn::Play() {
    elapsed = 0.0f;
    node().SetActive(true);
    BackButton::Register(*this);
    // Drawn at once, because the bar and the countdown still hold the values of the previous run.
    ShowProgress();
}

bool RewardedVideoStandIn::IsPlaying() const {
    return node().activeSelf();
}

void RewardedVideoStandIn::Update() {
    elapsed += scene().clock().unscaledDeltaTime();
    ShowProgress();
    if (elapsed >= DURATION) {
        // This end does not come from the back key, so the screen takes itself off the back button
        // before End.
        BackButton::Pop(*this);
        End(true);
    }
}

void RewardedVideoStandIn::Cancel() {
    BackButton::Pop(*this);
    End(false);
}

void RewardedVideoStandIn::ShowProgress() {
    if (progress) {
        // The last frame may overshoot: 2.01 of 2 seconds would give 1.005, so the fill is held at
        // 1.
        progress->fillAmount = std::min(elapsed / DURATION, 1.0f);
    }
    if (countdown) {
        // Rounding up keeps 0 for the very end: 1.2 seconds left show as 2 and 0.4 as 1.
        const int secondsLeft = static_cast<int>(std::ceil(std::max(DURATION - elapsed, 0.0f)));
        countdown->text = FormatText(LanguageManager::LookUp("Video_Countdown_Text", "Reward in {0}s"),
                                     {std::to_string(secondsLeft)});
    }
}

void RewardedVideoStandIn::End(bool watched) {
    // Closed before MasterControl hears of it, so IsPlaying is already false in its handlers and a
    // video started from one of them stays open.
    node().SetActive(false);
    BackButton::Release();
    if (MasterControl::Instance == nullptr) {
        return;
    }
    if (watched) {
        MasterControl::Instance->OnRewardedAd();
    } else {
        MasterControl::Instance->OnRewardedAdClosed();
    }
}

RewardedVideoStandIn& RewardedVideoStandIn::Build(const InterfaceKit& kit, Node& parent) {
    Node& screen = kit.Cover(parent, "Rewarded Video");
    // Takes every press, so nothing behind the video can be used while it plays.
    UIImage& backdrop = kit.Image(screen, "Screen", {}, SCREEN);
    backdrop.node().GetComponent<RectTransform>()->Stretch();
    backdrop.raycastTarget = true;
    auto& video = screen.AddComponent<RewardedVideoStandIn>();

    kit.Label(screen, "Title", {{0.0f, -90.0f}, {300.0f, 40.0f}, {0.5f, 1.0f}}, "", Look::HEADING_SIZE,
              Look::WHITE)
        .node()
        .AddComponent<LocalizedLabel>()
        .key = "Video_Title_Text";
    kit.Image(screen, "Glow", {{0.0f, 30.0f}, {200.0f, 200.0f}}, Look::Darker(Look::PURPLE, 0.4f),
              Sprites::CIRCLE);
    kit.Image(screen, "Prize", {{0.0f, 30.0f}, {140.0f, 140.0f}}, Look::WHITE, Sprites::COIN);
    video.countdown = &kit.Label(screen, "Countdown", {{0.0f, -110.0f}, {BAR_WIDTH, 30.0f}}, "",
                                 Look::BODY_SIZE, Look::LOCKED);
    video.progress = &kit.Bar(screen, "Progress", {{0.0f, -140.0f}, {BAR_WIDTH, 14.0f}},
                              Look::Darker(SCREEN, 0.3f), Look::GOLD);
    Button& close = kit.CloseButton(screen);
    close.name = "Close Video";
    close.onClick.AddListener([target = Ref<RewardedVideoStandIn>(video)] {
        if (target) {
            target->Cancel();
        }
    });
    // Has to follow the last widget: a renderer added after this loop would keep its own layer.
    for (Renderer* renderer : screen.GetComponentsInChildren<Renderer>(true)) {
        renderer->sortingLayer = SortingLayer::Video;
    }
    screen.SetActive(false);
    return video;
}
