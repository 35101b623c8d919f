/*
 * Fills the purchase panel for a locked mode and passes the player's answer on. Show stores the
 * listener and the price and sets the texts, icon and colour before it opens the panel. OnAccept
 * and OnCancel then tell the listener through IOnPurchased and close the panel.
 */
#include "menu/confirm_purchase_panel.h"

#include <algorithm>

#include "audio_fx/sound_manager.h"
#include "base/game_mode.h"
#include "base/game_tables.h"
#include "base/i_on_purchased.h"
#include "base/theme_table.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* target = label.Get()) {
        target->text = text;
    }
}

std::string ColorTag(Color color) {
    return GameTables::HexConverter(color.r, color.g, color.b, color.a);
}

}  // namespace

// The opener is the mode one number lower, so mode 3 gives 2, and mode 0 gives itself. KillThemAll
// is the exception and names MoveTheBox.
GameMode ConfirmPurchasePanel::OpenedFrom(GameMode locked) {
    return locked == GameMode::KillThemAll ? GameMode::MoveTheBox
                                           : static_cast<GameMode>(std::max(ToInt(locked) - 1, 0));
}

std::string ConfirmPurchasePanel::Description(int index) {
    const int unlockIndex = std::clamp(index, 0, static_cast<int>(GameTables::modeUnlockLevel.size()) - 1);
    const GameMode opener = OpenedFrom(static_cast<GameMode>(index));
    // The arguments must keep this order for the translated text: the unlock level, the opener's
    // colour tag and its translated name.
    return FormatText(LanguageManager::LookUp("PurchasePanel_Description_Text2"),
                      {std::to_string(GameTables::modeUnlockLevel[static_cast<size_t>(unlockIndex)]),
                       ColorTag(ThemeTable::Current().ModeColor(opener)),
                       LanguageManager::LookUp("Mode_Name_" + std::string(ToString(opener)))});
}

void ConfirmPurchasePanel::Show(Component& purchaseListener, const std::string& title, int modePrice,
                                int index, int) {
    listener = &purchaseListener;
    price = modePrice;
    SetText(titleText, title);
    SetText(descriptionText, Description(index));
    SetText(buyButtonText, FormatText("{0}", {LanguageManager::LookUp("Play_now_text")}));
    // An index without an icon leaves the previous sprite in place.
    if (UIImage* icon = iconImage.Get();
        icon != nullptr && index >= 0 && static_cast<size_t>(index) < modeIconAvailable.size()) {
        icon->sprite = modeIconAvailable[static_cast<size_t>(index)];
    }
    if (UIImage* disc = panelImage.Get()) {
        disc->color = ThemeTable::Current().ModeColor(static_cast<GameMode>(index));
    }
    Active();
}

void ConfirmPurchasePanel::OnAccept() {
    SoundManager::Play(SFX::success, ACCEPT_VOLUME);
    // A null listener, or one that does not implement IOnPurchased, makes the cast give null, and
    // the panel just closes. The listener is told before Close, so its handler runs while the
    // panel is still open.
    if (auto* answer = dynamic_cast<IOnPurchased*>(listener.Get())) {
        answer->OnPurchased();
    }
    Close();
}

void ConfirmPurchasePanel::OnCancel() {
    if (auto* answer = dynamic_cast<IOnPurchased*>(listener.Get())) {
        answer->OnCancelled();
    }
    Close();
}
