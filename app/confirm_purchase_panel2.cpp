/*
 * Handles one purchase question at a time: Show stores the listener and price, and Accept or
 * Decline closes the panel before answering that listener.
 */
#include "app/confirm_purchase_panel2.h"

#include <algorithm>

#include "app/coin_manager.h"
#include "app/i_on_purchased.h"
#include "audio_fx/sound_manager.h"

void ConfirmPurchasePanel2::Show(Component& purchaseListener, const std::string& panelTitle, int panelPrice) {
    listener = &purchaseListener;
    title = panelTitle;
    price = panelPrice;
    Active();
}

int ConfirmPurchasePanel2::MissingCoins() const {
    // Price 100 with 30 coins gives 70; with 150 coins the -50 is clamped to 0.
    return std::max(0, price - CoinManager::Coins());
}

void ConfirmPurchasePanel2::Accept() {
    if (MissingCoins() > 0) {
        // The panel stays open and the listener hears nothing.
        return;
    }
    CoinManager::Spend(price);
    SoundManager::Play(SFX::success, 1.0f);
    Close();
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
