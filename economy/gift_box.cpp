/*
 * Draws the gift row and turns the stored gift steps into what it shows. UpdateProgress reads the
 * steps, fills the picture and the bar, then settles the state through Ready or Idle, so the
 * stored steps have to be changed before it is called. Ready arms the tap: Open acts only while
 * isReady is set, empties the stored progress, redraws and hands a drawn prize to PresentBox.
 * Clearing isReady also ends the routine that keeps the first-time pointer on screen.
 */
#include "economy/gift_box.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "base/game_tables.h"
#include "content/game_sprites.h"
#include "economy/present_box.h"
#include "interface/interface_kit.h"
#include "localisation/language_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"

namespace {

constexpr float GIFT_SIZE = 46.0f;
constexpr float BAR_HEIGHT = 22.0f;
// The gift still to be earned shows through faintly.
constexpr Color EMPTY_TINT{0.55f, 0.58f, 0.66f, 0.45f};

// Each position is equally likely, so a value's chance is how often it stands in the table. Needs
// a non-empty table and a Range that leaves out its upper bound.
int Pick(Random& random, std::span<const int> amounts) {
    return amounts[static_cast<size_t>(random.Range(0, static_cast<int>(amounts.size())))];
}

// Still while filling; once ready the gift wobbles to be opened.
std::shared_ptr<const AnimatorController> GiftAnimations() {
    auto controller = std::make_shared<AnimatorController>();
    // The idle state still writes a scale of 1, which brings the gift back to size when it leaves
    // Ready in mid-swell.
    const Curve still({{0.0f, 1.0f}});
    // Grows until 0.3 s, is back to size at 0.6 s and rests until 1.1 s, the length of the Ready
    // state, so the loop closes without a jump.
    const Curve swell({{0.0f, 1.0f}, {0.3f, 1.18f}, {0.6f, 1.0f}, {1.1f, 1.0f}});
    controller->states.push_back(
        {.name = "Idle",
         .duration = 1.0f,
         .loop = true,
         .next = "",
         .curves = {{.path = "", .property = CurveProperty::ScaleX, .curve = still},
                    {.path = "", .property = CurveProperty::ScaleY, .curve = still}}});
    controller->states.push_back(
        {.name = "Ready",
         .duration = 1.1f,
         .loop = true,
         .next = "",
         .curves = {{.path = "", .property = CurveProperty::ScaleX, .curve = swell},
                    {.path = "", .property = CurveProperty::ScaleY, .curve = swell}}});
    controller->transitions.push_back({.from = "", .to = "Ready", .trigger = "Ready", .flag = ""});
    controller->transitions.push_back({.from = "", .to = "Idle", .trigger = "Idle", .flag = ""});
    return controller;
}

}  // namespace

void GiftBox::UpdateProgress() {
    const float share = std::min(
        static_cast<float>(PrefInfo::GetGiftProgress()) / static_cast<float>(GameTables::GIFT_LEVEL_MARK),
        1.0f);
    for (const Ref<UIImage>& image : {giftImage, progressBarImage}) {
        if (image) {
            image->fillAmount = share;
        }
    }
    if (text) {
        // Rounded down: 2 steps of 3 read 66%. On a full bar Ready replaces this text at once.
        text->text = std::to_string(static_cast<int>(100.0f * share)) + "%";
    }
    if (share >= 1.0f) {
        Ready();
    } else {
        Idle();
    }
}

void GiftBox::Ready() {
    isReady = true;
    if (effectAni) {
        effectAni->SetTrigger("Ready");
    }
    if (text) {
        text->text = LanguageManager::LookUp("Gift_GetYourGiftNow_Text", "GET YOUR GIFT NOW");
    }
    if (!tut) {
        return;
    }
    // The preference is stored as soon as the pointer is shown, not when the gift is tapped, so a
    // later call takes the other branch and hides the pointer.
    if (PrefInfo::Get(PrefKeys::GIFT_TUTORIAL) == 0) {
        tut->SetActive(true);
        PrefInfo::Set(PrefKeys::GIFT_TUTORIAL, 1);
        StartRoutine(DoWaitForPress());
    } else {
        tut->SetActive(false);
    }
}

void GiftBox::Idle() {
    isReady = false;
    if (effectAni) {
        effectAni->SetTrigger("Idle");
    }
}

void GiftBox::Open() {
    if (!isReady) {
        return;
    }
    isReady = false;
    // The stored steps go to 0 before the redraw; otherwise UpdateProgress would find the bar full
    // and make the gift ready again.
    PrefInfo::SetGiftProgress(0);
    UpdateProgress();
    const Prize prize = DrawPrize(Random::Current());
    PresentBox::Give(prize.amount, prize.type, prize.slot);
}

GiftBox::Prize GiftBox::DrawPrize(Random& random) {
    // The three kinds are equally likely, whatever the table lengths. A drawn 60 pays 120 coins;
    // hints come as 2 or, in 4 of 19 draws, as 4.
    switch (random.Range(0, 3)) {
        case 0:
            return {2 * Pick(random, HINT_AMOUNTS), PrizeType::Hint, 1};
        case 1:
            return {2 * Pick(random, SKIP_AMOUNTS), PrizeType::Skip, 1};
        default:
            return {2 * Pick(random, COIN_AMOUNTS), PrizeType::Coin, 0};
    }
}

Routine GiftBox::DoWaitForPress() {
    co_await Wait::while_([this] { return isReady; });
    if (tut) {
        tut->SetActive(false);
    }
}

GiftBox& GiftBox::Build(const InterfaceKit& kit, Node& parent, const Place& place) {
    Node& row = kit.Box(parent, "Gift", place);
    auto& gift = row.AddComponent<GiftBox>();
    // With a row 256 wide the bar is 200 wide around x = 28, from -72 to 128, and the gift reaches
    // from -128 to -82, leaving the gap of 10.
    const float barWidth = place.size.x - GIFT_SIZE - 10.0f;
    const float barX = (GIFT_SIZE + 10.0f) * 0.5f;
    gift.progressBarImage =
        &kit.Bar(row, "Gift Bar", {{barX, 0.0f}, {barWidth, BAR_HEIGHT}}, Look::CARD_TINT, Look::PURPLE);
    Text& percent = kit.Label(row, "Gift Progress", {{barX, 0.0f}, {barWidth - 16.0f, BAR_HEIGHT - 4.0f}},
                              "0%", Look::SMALL_SIZE, Look::WHITE);
    percent.outlineColor = Look::Darker(Look::PURPLE, 0.4f);
    percent.outlineWidth = 1.2f;
    gift.text = &percent;

    const float giftX = -(place.size.x - GIFT_SIZE) * 0.5f;
    Node& box = kit.Box(row, "Gift Box", {{giftX, 0.0f}, {GIFT_SIZE, GIFT_SIZE}});
    auto& empty =
        kit.Image(box, "Gift Empty", {{0.0f, 0.0f}, {GIFT_SIZE, GIFT_SIZE}}, EMPTY_TINT, Sprites::GIFT);
    empty.raycastTarget = true;
    auto& filled =
        kit.Image(box, "Gift Filled", {{0.0f, 0.0f}, {GIFT_SIZE, GIFT_SIZE}}, Look::WHITE, Sprites::GIFT);
    filled.type = UIImage::Type::Filled;
    gift.giftImage = &filled;
    auto& open = box.AddComponent<Button>();
    open.name = "Open Gift";
    open.targetGraphic = &empty;
    open.onClick.AddListener([target = Ref<GiftBox>(gift)] {
        if (target) {
            target->Open();
        }
    });
    auto& animator = box.AddComponent<Animator>();
    animator.unscaledTime = true;
    animator.controller = GiftAnimations();
    gift.effectAni = &animator;

    Node& pointer = kit.Box(row, "Gift Pointer", {{giftX + 28.0f, -12.0f}, {34.0f, 34.0f}});
    kit.Image(pointer, "Hand", {{0.0f, 0.0f}, {34.0f, 34.0f}}, Look::WHITE, Sprites::HAND_POINTER);
    pointer.SetActive(false);
    gift.tut = &pointer;
    return gift;
}
