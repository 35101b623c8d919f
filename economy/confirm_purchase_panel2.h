#pragma once

#include <string>

#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"

class Button;
class InterfaceKit;
class Text;
class UIImage;

// Asks before coins are spent. With enough coins accepting pays and tells the listener; with too few
// the player is told how many are missing and nothing is bought.
class ConfirmPurchasePanel2
    : public ComponentBase<ConfirmPurchasePanel2, SingletonComponent<ConfirmPurchasePanel2, Panel>> {
public:
    static constexpr float SUCCESS_VOLUME = 1.0f;

    Ref<Component> listener;
    std::string title;
    int price = 0;

    // The drawn parts, filled by Build.
    Ref<Node> card;
    Ref<Text> titleText;
    Ref<Text> priceText;
    Ref<Text> needText;
    Ref<Button> buyButton;
    Ref<Text> buyText;
    Ref<UIImage> buyFace;

    // `purchaseListener` must implement IOnPurchased.
    virtual void Show(Component& purchaseListener, const std::string& panelTitle, int panelPrice);
    // The coins still missing for the price; 0 when the player can pay.
    int MissingCoins() const;
    void Accept();
    void Decline();
    // The back key declines, so the listener hears the answer.
    void OnBack() override { Decline(); }

    // Draws the dialog under the panel's node: title, price with a coin, the message of what is missing,
    // a "Buy" button and a "Close" button.
    void Build(const InterfaceKit& kit);

private:
    void Refresh();
};
