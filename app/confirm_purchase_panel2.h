#pragma once

#include <string>

#include "app/panel.h"
#include "app/singleton_component.h"
#include "platform/scene/ref.h"

// Asks before coins are spent. With enough coins accepting pays and tells the listener; with too few
// the player is told how many are missing and nothing is bought.
class ConfirmPurchasePanel2
    : public ComponentBase<ConfirmPurchasePanel2, SingletonComponent<ConfirmPurchasePanel2, Panel>> {
public:
    Ref<Component> listener;
    std::string title;
    int price = 0;

    // `purchaseListener` must implement IOnPurchased.
    virtual void Show(Component& purchaseListener, const std::string& panelTitle, int panelPrice);
    // The coins still missing for the price; 0 when the player can pay.
    int MissingCoins() const;
    void Accept();
    void Decline();
};
