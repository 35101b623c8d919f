/*
 * Builds the result card's node tree and hands its changing parts to a ResultPanel component.
 * Build makes the cover, the card and the component first, because the helpers then hang their
 * pieces on the card and fill the panel's references as they go. Captions are created empty and
 * get a localisation key, while the amounts start at "0" and are reached through pointers the
 * panel keeps. Presses on the buttons lead back to the panel's own methods. The tree is switched
 * off as the last step.
 */
#include "hud/result_panel_layout.h"

#include <array>
#include <string>
#include <string_view>

#include "content/game_sprites.h"
#include "economy/gift_box.h"
#include "hud/result_panel.h"
#include "interface/interface_kit.h"
#include "localisation/localized_label.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr Vec2 CARD_SIZE{320.0f, 500.0f};
constexpr float MEDAL_SIZE = 84.0f;
constexpr float MEDAL_SPACING = 94.0f;
// The middle medal stands a little higher and larger, like the winner's step.
constexpr float MIDDLE_LIFT = 12.0f;
constexpr float MIDDLE_GROWTH = 1.15f;
constexpr float MEDALS_Y = 108.0f;
constexpr float AMOUNTS_Y = 8.0f;
constexpr float OFFER_Y = -70.0f;
constexpr float GIFT_Y = -134.0f;
constexpr float BUTTONS_Y = -196.0f;
// Two tiles and a gap of 12 take 134 + 12 + 134 = 280. The offer and the gift bar derive their
// width from this tile; the button row reaches 280 by its own sizes in AddButtons, so change both
// together to keep the edges in line.
constexpr Vec2 AMOUNT_TILE{134.0f, 66.0f};

// The handler keeps its own Ref and member pointer, so it does not depend on this call's arguments
// after the function returns.
template <class T>
void OnClick(Button& button, Ref<ResultPanel> panel, T action) {
    button.onClick.AddListener([panel, action] {
        // Tested at each press, since the panel may be gone by then.
        if (panel) {
            (panel.Get()->*action)();
        }
    });
}

void Localise(Text& label, std::string key) {
    label.node().AddComponent<LocalizedLabel>().key = std::move(key);
}

// Appends to panel.medals from left to right, so medals[0] is the left one; a second call for the
// same panel would add three more.
void AddMedals(const InterfaceKit& kit, Node& card, ResultPanel& panel) {
    Node& row = kit.Box(card, "Medals", {{0.0f, MEDALS_Y}, {CARD_SIZE.x, MEDAL_SIZE * 1.4f}});
    for (int i = 0; i < 3; ++i) {
        const bool middle = i == 1;
        const float size = middle ? MEDAL_SIZE * MIDDLE_GROWTH : MEDAL_SIZE;
        // The factor i - 1 gives x = -94, 0 and 94. The middle medal measures 84 * 1.15 = 96.6,
        // which leaves 94 - 42 - 48.3 = 3.7 between it and each neighbour.
        const Place slot{{MEDAL_SPACING * static_cast<float>(i - 1), middle ? MIDDLE_LIFT : 0.0f},
                         {size, size}};
        // The empty slot and the gold medal share one place. The slot stays on, so something is
        // seen there while the medal is hidden.
        kit.Image(row, "Medal Slot " + std::to_string(i), slot, Look::WHITE, Sprites::MEDAL_EMPTY);
        UIImage& medal = kit.Image(row, "Medal " + std::to_string(i), slot, Look::WHITE, Sprites::MEDAL_GOLD);
        medal.node().AddComponent<CanvasGroup>();
        medal.node().SetActive(false);
        panel.medals.emplace_back(&medal.node());
    }
}

// A tile with a coin and an amount over its caption.
Text& AddAmount(const InterfaceKit& kit, Node& card, const std::string& name, float x,
                std::string captionKey) {
    UIImage& tile = kit.Rounded(card, name + " Tile", {{x, AMOUNTS_Y}, AMOUNT_TILE}, Look::CARD_TINT,
                                Look::BUTTON_RADIUS);
    // The coin's centre is at -67 + 28 = -39, so it ends at -22, just before the amount's box
    // begins at 20 - 40 = -20.
    kit.Image(tile.node(), "Coin", {{-AMOUNT_TILE.x * 0.5f + 28.0f, 0.0f}, {34.0f, 34.0f}}, Look::WHITE,
              Sprites::COIN);
    Text& amount =
        kit.Label(tile.node(), name, {{20.0f, 9.0f}, {80.0f, 32.0f}}, "0", Look::TITLE_SIZE, Look::INK);
    Text& caption = kit.Label(tile.node(), name + " Caption", {{20.0f, -17.0f}, {84.0f, 18.0f}}, "",
                              Look::SMALL_SIZE, Look::INK_SOFT);
    Localise(caption, std::move(captionKey));
    return amount;
}

void AddButtons(const InterfaceKit& kit, Node& card, ResultPanel& panel) {
    const Ref<ResultPanel> target = &panel;
    constexpr float gap = 12.0f;
    constexpr Vec2 replaySize{112.0f, 60.0f};
    constexpr Vec2 nextSize{156.0f, 60.0f};
    // The row is centred as a whole: left = -(112 + 12 + 156) / 2 = -140. Replay is then centred
    // at -84 and Next Level at 62, and the row ends at 140.
    const float left = -(replaySize.x + gap + nextSize.x) * 0.5f;
    LabelledButton replay =
        kit.TextButton(card, "Replay", {{left + replaySize.x * 0.5f, BUTTONS_Y}, replaySize}, Look::BLUE, "",
                       Look::BUTTON_SIZE);
    Localise(replay.label, "Result_Replay_Text");
    OnClick(replay.button, target, &ResultPanel::Retry);
    LabelledButton next = kit.TextButton(
        card, "Next Level", {{left + replaySize.x + gap + nextSize.x * 0.5f, BUTTONS_Y}, nextSize},
        Look::GREEN, "", Look::HEADING_SIZE + 2.0f);
    Localise(next.label, "Result_Next_Text");
    OnClick(next.button, target, &ResultPanel::NextLevel);
}

}  // namespace

ResultPanel& ResultPanelLayout::Build(const InterfaceKit& kit, Node& parent) {
    Node& node = kit.Cover(parent, "Result Panel");
    Node& card = kit.DialogCard(node, CARD_SIZE);
    auto& panel = node.AddComponent<ResultPanel>();

    // The anchor {0.5, 1.0} is the middle of the card's top edge, so the negative y counts down
    // from that edge.
    panel.nextLevelText = &kit.Label(card, "Next Level Text", {{0.0f, -28.0f}, {200.0f, 22.0f}, {0.5f, 1.0f}},
                                     "", Look::BODY_SIZE, Look::INK_SOFT);
    Text& congrat =
        kit.Label(card, "Congratulation", {{0.0f, -66.0f}, {CARD_SIZE.x - 40.0f, 44.0f}, {0.5f, 1.0f}}, "",
                  Look::TITLE_SIZE + 6.0f, Look::ORANGE);
    congrat.outlineColor = Look::Darker(Look::ORANGE, 0.3f);
    congrat.outlineWidth = 1.0f;
    panel.congratText = &congrat;
    AddMedals(kit, card, panel);

    // Half a tile plus half the gap: (134 + 12) / 2 = 73, so the tiles span -140 to -6 and 6 to
    // 140.
    const float tileX = (AMOUNT_TILE.x + 12.0f) * 0.5f;
    panel.coinText = &AddAmount(kit, card, "Coins", -tileX, "Coin_Text");
    panel.bonusCoinText = &AddAmount(kit, card, "Bonus Coins", tileX, "Result_Bonus_Text");

    // Once the offer has been taken, its place says so instead of standing empty.
    const Place offerPlace{{0.0f, OFFER_Y}, {AMOUNT_TILE.x * 2.0f + 12.0f, 52.0f}};
    UIImage& taken = kit.Rounded(card, "Multiplied", offerPlace, Look::CARD_TINT, Look::BUTTON_RADIUS);
    Localise(kit.Label(taken.node(), "Label", {{0.0f, 0.0f}, offerPlace.size - Vec2{24.0f, 12.0f}}, "",
                       Look::BUTTON_SIZE, Look::GREEN),
             "Result_Multiplied_Text");
    // The offer lies on the same spot as the note above, so the two are meant to be shown in turn.
    // The panel gets this box, and switching it off takes the button along.
    Node& offer = kit.Box(card, "Multiply Offer", {{0.0f, OFFER_Y}, {CARD_SIZE.x, 60.0f}});
    LabelledButton multiply =
        kit.TextButton(offer, "Multiply", {{0.0f, 0.0f}, offerPlace.size}, Look::ORANGE, "");
    OnClick(multiply.button, &panel, &ResultPanel::MultiplyCoin);
    panel.doubleCoinButton = &offer;
    panel.multipliedNote = &taken.node();
    // This label gets no localisation key here; its text is left to whoever holds doubleCoinText.
    panel.doubleCoinText = &multiply.label;

    panel.gift = &GiftBox::Build(kit, card, {{0.0f, GIFT_Y}, {AMOUNT_TILE.x * 2.0f + 12.0f, 46.0f}});
    AddButtons(kit, card, panel);
    node.SetActive(false);
    return panel;
}
