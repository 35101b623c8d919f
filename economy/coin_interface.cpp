/*
 * Assembles the coin interface once the menu bar and dialogs exist. Two counters come from
 * CoinPanel::Build with the same size and margin, one in the menu bar and one in a separate
 * overlay, and the overlay's counter is also handed to RewardEffect. The dialogs build their own
 * looks last.
 */
#include "economy/coin_interface.h"

#include "content/sorting_layer.h"
#include "economy/coin_panel.h"
#include "economy/confirm_purchase_panel2.h"
#include "economy/result_coin_overlay.h"
#include "economy/reward_effect.h"
#include "economy/reward_panel.h"
#include "interface/interface_kit.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr Vec2 COUNTER_SIZE{132.0f, 38.0f};
// From the right end of the top bar, clear of the screen's edge; the left half stays free.
constexpr float COUNTER_MARGIN = 14.0f;

// Measured from a right-hand anchor: -(66 + 14) = -80, so the counter spans -146 to -14.
Vec2 CounterCentre(float barMiddle) {
    return {-(COUNTER_SIZE.x * 0.5f + COUNTER_MARGIN), barMiddle};
}

// Changes just the renderers that exist at the time of the call, so it has to run after the
// counter has been built.
void DrawOnTop(Node& node) {
    for (Renderer* renderer : node.GetComponentsInChildren<Renderer>(true)) {
        renderer->sortingLayer = SortingLayer::Overlay;
    }
}

}  // namespace

void CoinInterface::Build(const InterfaceKit& kit, Node& menuTopBar, ConfirmPurchasePanel2& confirm,
                          RewardPanel& reward, Node& resultPanel) {
    CoinPanel::Build(kit, menuTopBar, {CounterCentre(0.0f), COUNTER_SIZE, {1.0f, 0.5f}});

    // The same spot as the menu's counter, measured from the top of the screen.
    const float barMiddle = -menuTopBar.GetComponent<RectTransform>()->sizeDelta.y * 0.5f;
    Node& overlay = kit.scene().CreateNode("Result Coins");
    overlay.AddComponent<RectTransform>().Stretch();
    Node& content = kit.Cover(overlay, "Content");
    CoinPanel& resultCounter =
        CoinPanel::Build(kit, content, {CounterCentre(barMiddle), COUNTER_SIZE, {1.0f, 1.0f}});
    DrawOnTop(overlay);
    // Only the content is hidden. The overlay node that carries ResultCoinOverlay stays active and
    // keeps a reference to the content.
    content.SetActive(false);
    auto& coins = overlay.AddComponent<ResultCoinOverlay>();
    coins.content = &content;
    coins.resultPanel = &resultPanel;

    RewardEffect::Build(kit, resultCounter.node());
    confirm.Build(kit);
    reward.Build(kit);
}
