/*
 * Asks the player to confirm a purchase and reports the answer to a listener. Show stores the
 * request, refreshes the card and opens it; Accept or Decline then closes it and calls the
 * listener through IOnPurchased. Refresh derives the whole look from the price and the current
 * balance, switching between an affordable and a locked state. Build creates the parts that
 * Refresh fills.
 */
#include "economy/confirm_purchase_panel2.h"

#include <algorithm>

#include "audio_fx/sound_manager.h"
#include "base/i_on_purchased.h"
#include "content/game_sprites.h"
#include "economy/coin_manager.h"
#include "interface/interface_kit.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

// The card is taller while it has to say what is missing; the parts keep their places from its top and
// bottom edges.
constexpr Vec2 CARD_SIZE{316.0f, 300.0f};
// Without the need text the card can shrink: the button's top is then 250 - 74 = 176 from the
// card's top, over the empty text area of 162 to 206. At full height it is at 226, below that
// text.
constexpr float SHORT_CARD_HEIGHT = 250.0f;
constexpr Vec2 PRICE_SIZE{176.0f, 60.0f};
constexpr float PRICE_FROM_TOP = 112.0f;
constexpr float COIN_SIZE = 44.0f;
constexpr float PRICE_FONT = 30.0f;
constexpr float NEED_FROM_TOP = 184.0f;
constexpr Vec2 BUY_SIZE{210.0f, 56.0f};
constexpr float BUY_FROM_BOTTOM = 46.0f;

// Does nothing for a null node or one without a RectTransform.
void SetHeight(Node* node, float height) {
    if (auto* rect = node != nullptr ? node->GetComponent<RectTransform>() : nullptr) {
        rect->sizeDelta.y = height;
    }
}

}  // namespace

void ConfirmPurchasePanel2::Show(Component& purchaseListener, const std::string& panelTitle, int panelPrice) {
    listener = &purchaseListener;
    title = panelTitle;
    price = panelPrice;
    // Refreshed before opening, so the card never appears with the previous request's contents.
    Refresh();
    Active();
}

// Reads the balance afresh on each call: a price of 300 with 120 coins gives 180, and with 500
// coins gives 0.
int ConfirmPurchasePanel2::MissingCoins() const {
    return std::max(0, price - CoinManager::Coins());
}

void ConfirmPurchasePanel2::Accept() {
    // The balance is checked again here, independently of the button state set by the last
    // Refresh.
    if (MissingCoins() > 0) {
        return;
    }
    CoinManager::Spend(price);
    SoundManager::Play(SFX::success, SUCCESS_VOLUME);
    // Closed before the listener is told, so a listener that opens this panel again from its
    // callback is not closed straight after.
    Close();
    // The cast yields null if the listener is gone or does not implement IOnPurchased, and the
    // answer is then dropped.
    if (auto* answer = dynamic_cast<IOnPurchased*>(listener.Get())) {
        answer->OnPurchased();
    }
}

void ConfirmPurchasePanel2::Decline() {
    Close();
    if (auto* answer = dynamic_cast<IOnPurchased*>(listener.Get())) {
        answer->OnCancelled();
    }
}

// Every part is checked before use, so this can run before Build has created them.
void ConfirmPurchasePanel2::Refresh() {
    const int missing = MissingCoins();
    if (titleText) {
        titleText->text = title;
    }
    if (priceText) {
        priceText->text = std::to_string(price);
    }
    if (needText) {
        needText->text =
            missing > 0 ? FormatText(LanguageManager::LookUpCount("PurchasePanel_YoullNeed_Text", missing),
                                     {std::to_string(missing)})
                        : std::string();
    }
    if (buyText) {
        buyText->text = LanguageManager::LookUp("BUYNOW_Text");
    }
    const Color face = missing > 0 ? Look::LOCKED : Look::GREEN;
    if (buyFace) {
        InterfaceKit::PaintFace(*buyFace, face);
    }
    if (buyText) {
        // The outline is derived from the current face colour, so it has to follow each change
        // between green and locked.
        buyText->outlineColor = Look::Darker(face, 0.35f);
    }
    if (buyButton) {
        buyButton->interactable = missing == 0;
    }
    const float height = missing > 0 ? CARD_SIZE.y : SHORT_CARD_HEIGHT;
    SetHeight(card.Get(), height);
}

void ConfirmPurchasePanel2::Build(const InterfaceKit& kit) {
    Node& shown = kit.DialogCard(node(), CARD_SIZE);
    card = &shown;
    titleText = &kit.CardTitle(shown, title);
    // Closing counts as declining, so the listener hears about it.
    kit.CloseButton(shown).onClick.AddListener([this] { Decline(); });

    UIImage& tag = kit.Rounded(shown, "Price", {{0.0f, -PRICE_FROM_TOP}, PRICE_SIZE, {0.5f, 1.0f}},
                               Look::CARD_TINT, PRICE_SIZE.y * 0.5f);
    // 176 - 44 - 28 = 104: the text starts 62 from the left, 8 past the coin, and ends 10 short of
    // the right edge.
    const float textWidth = PRICE_SIZE.x - COIN_SIZE - 28.0f;
    kit.Image(tag.node(), "Coin", {{COIN_SIZE * 0.5f + 10.0f, 0.0f}, {COIN_SIZE, COIN_SIZE}, {0.0f, 0.5f}},
              Look::WHITE, Sprites::COIN);
    priceText = &kit.Label(
        tag.node(), "Price Text",
        {{COIN_SIZE + 18.0f + textWidth * 0.5f, 1.0f}, {textWidth, PRICE_SIZE.y - 10.0f}, {0.0f, 0.5f}},
        std::to_string(price), PRICE_FONT, Look::INK);

    needText =
        &kit.Label(shown, "Need Text", {{0.0f, -NEED_FROM_TOP}, {CARD_SIZE.x - 40.0f, 44.0f}, {0.5f, 1.0f}},
                   "", Look::BODY_SIZE, Look::RED);

    LabelledButton buy = kit.TextButton(shown, "Buy", {{0.0f, BUY_FROM_BOTTOM}, BUY_SIZE, {0.5f, 0.0f}},
                                        Look::GREEN, LanguageManager::LookUp("BUYNOW_Text"));
    buy.button.onClick.AddListener([this] { Accept(); });
    // The face's own colour tells a purchase out of reach; the button's dimming would show the lip through.
    buy.button.disabledColor = Look::WHITE;
    buyButton = &buy.button;
    buyText = &buy.label;
    buyFace = buy.button.GetComponent<UIImage>();
    // Brings the new parts into line with the stored title and price, including the button state
    // and card height.
    Refresh();
}
