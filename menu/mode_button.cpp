/*
 * Turns the profile's progress in one mode into what its card shows, and the card's clicks into a
 * call to the list manager or the purchase dialog. SetUp has to run before Refresh, since it gives
 * the card its mode, data and manager. Refresh then sets isLocked and currentLevel, which the
 * click handlers and the manager rely on. A click on a locked card opens the dialog, whose
 * acceptance comes back through OnPurchased; a click on an open card goes to the manager's
 * OnSelected.
 */
#include "menu/mode_button.h"

#include <algorithm>
#include <string>

#include "audio_fx/sound_manager.h"
#include "base/dialog_type.h"
#include "base/game_tables.h"
#include "economy/coin_manager.h"
#include "interface/coming_soon_message.h"
#include "interface/interface_look.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "menu/confirm_purchase_panel.h"
#include "menu/mode_button_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/mode_opening.h"
#include "profile/pref_info.h"

namespace {

// Like the helpers below, it skips a part that is not set, so a card may be built without some of
// its labels, bars or buttons.
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* target = label.Get()) {
        target->text = text;
    }
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (Node* target = node.Get()) {
        target->SetActive(shown);
    }
}

void SetFill(const Ref<UIImage>& bar, float amount) {
    if (UIImage* target = bar.Get()) {
        target->fillAmount = amount;
    }
}

// The listener keeps a reference to the card, so the card must live as long as the button can be
// clicked.
void Bind(const Ref<Button>& button, void (ModeButton::*action)(), ModeButton& card) {
    if (Button* target = button.Get()) {
        target->onClick.AddListener([&card, action] { (card.*action)(); });
    }
}

// Alpha stays that of `from`. With an amount of 0.3, a channel at 1.0 heading for 0.5 becomes
// 0.85.
Color Mix(Color from, Color to, float amount) {
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a};
}

std::string ModeName(GameMode mode) {
    return LanguageManager::LookUp("Mode_Name_" + std::string(ToString(mode)));
}

// A mode outside the price table costs 0, which also keeps its price tag hidden.
int ModePrice(GameMode mode) {
    const int index = ToInt(mode);
    return index >= 0 && index < static_cast<int>(GameTables::modePrices.size())
               ? GameTables::modePrices[static_cast<size_t>(index)]
               : 0;
}

}  // namespace

void ModeButton::SetUp(ModeButtonManager& manager, GameMode cardMode, const Data& modeData) {
    Init();
    data = modeData;
    buttonManager = &manager;
    mode = cardMode;
    SetText(modeNameText, ModeName(mode));
}

void ModeButton::Init() {
    if (isInit_) {
        return;
    }
    isInit_ = true;
    Bind(cardButton, &ModeButton::OnSelectLevel, *this);
    Bind(levelsButton, &ModeButton::OnSelectLevel, *this);
    Bind(playButton, &ModeButton::OnSelectPlayNow, *this);
}

// The name is written again too, so the card follows a change of language.
void ModeButton::Refresh() {
    SetText(modeNameText, ModeName(mode));
    const int finished = PrefInfo::GetTotalFinishedLevel(mode);
    const int total = GameTables::GetTotalLevel(mode);
    // The profile may count more unlocked levels than the mode has, so the number is capped before
    // it is used to look up a level.
    const int open = std::min(PrefInfo::GetTotalUnlockedLevel(mode), total);
    SetText(progressText, std::to_string(finished) + "/" + std::to_string(total));
    // A mode without levels shows an empty bar instead of dividing by zero.
    UpdateProgress(total > 0 ? static_cast<float>(finished) / static_cast<float>(total) : 0.0f);
    // Both are needed: an unlocked mode with no open level still counts as locked.
    isLocked = !(open > 0 && PrefInfo::GetModeUnlock(mode));
    if (!isLocked) {
        currentLevel = data.Get(open);
        SetText(currentLevelText,
                FormatText("{0} {1}", {LanguageManager::LookUp("LEVEL_TEXT"), std::to_string(open)}));
    } else {
        currentLevel = nullptr;
        SetText(priceText, FormatText("{0}", {std::to_string(ModePrice(mode))}));
        SetShown(priceTag, ModePrice(mode) > 0);
    }
    SetShown(playState, !isLocked);
    SetShown(lockState, isLocked);
    if (UIImage* card = face.Get()) {
        card->color = isLocked ? Mix(faceColor, Look::LOCKED, LOCKED_GREY) : faceColor;
    }
}

void ModeButton::UpdateProgress(float progress) {
    SetFill(progressBar, progress);
    SetFill(progressLight, progress);
}

void ModeButton::LateUpdate() {
    const ModeButtonManager* manager = buttonManager.Get();
    const auto* rect = GetComponent<RectTransform>();
    if (manager == nullptr || rect == nullptr || !fade) {
        return;
    }
    // Card top and fade line are compared as canvas rects, so the fade follows scrolling without
    // the list having to notify its cards.
    const UIRect area = rect->Rect();
    fade->alpha = FadeAlpha(area.max.y, manager->FadeLine(), area.size().y);
}

float ModeButton::FadeAlpha(float top, float fadeLine, float height) {
    // For a card 200 tall the fade runs over 120 units: 60 above the line gives 0.5, 120 or more
    // gives 0, and at or below the line the card is opaque.
    return 1.0f - std::clamp((top - fadeLine) / (height * FADE_SHARE), 0.0f, 1.0f);
}

bool ModeButton::AnswerComingSoon() const {
    if (mode != GameMode::TimeLimit) {
        return false;
    }
    ShowTimeLimitComingSoon();
    return true;
}

void ModeButton::OnSelectLevel() {
    // Asked before the lock, so a TimeLimit card never reaches the purchase dialog.
    if (AnswerComingSoon()) {
        return;
    }
    if (isLocked) {
        ShowConfirmPurchasePanel();
        return;
    }
    SoundManager::Play(SFX::popUpOpen, LEVEL_LIST_VOLUME);
    if (ModeButtonManager* manager = buttonManager.Get()) {
        manager->OnSelected(*this, ModeButtonManager::LEVEL_LIST, false);
    }
}

void ModeButton::OnSelectPlayNow() {
    if (AnswerComingSoon()) {
        return;
    }
    if (isLocked) {
        ShowConfirmPurchasePanel();
        return;
    }
    SoundManager::Play(SFX::popUpOpen, PLAY_VOLUME);
    if (ModeButtonManager* manager = buttonManager.Get()) {
        manager->OnSelected(*this, ModeButtonManager::PLAY_NOW, false);
    }
}

void ModeButton::ShowConfirmPurchasePanel() {
    if (ConfirmPurchasePanel::Instance != nullptr) {
        ConfirmPurchasePanel::Instance->Show(*this, ModeName(mode), ModePrice(mode), ToInt(mode), 0);
    }
}

// Modes from CollectAllStar to HelpStickman, a range that depends on the enum's order, send the
// player to the leading card. The others, and a card with none before it, are paid for and opened
// here.
void ModeButton::OnPurchased() {
    const bool leadsByPlay = mode >= GameMode::CollectAllStar && mode <= GameMode::HelpStickman;
    if (ModeButton* leading = leadsByPlay ? LeadingCard() : nullptr) {
        leading->OnSelectPlayNow();
        SoundManager::Play(SFX::popUpOpen, PLAY_VOLUME);
        return;
    }
    CoinManager::Spend(ModePrice(mode));
    // Unlock comes before OnSelectLevel, which would show the dialog again for a card that is
    // still locked.
    Unlock();
    OnSelectLevel();
}

ModeButton* ModeButton::LeadingCard() const {
    ModeButton* card = previous.Get();
    // Walks back past locked cards but stops at the first card of the list even if that one is
    // locked. The result is null only when this card has no predecessor.
    while (card != nullptr && card->isLocked && card->previous) {
        card = card->previous.Get();
    }
    return card;
}

void ModeButton::Unlock() {
    if (!isLocked) {
        return;
    }
    SoundManager::Play(SFX::unlock, UNLOCK_VOLUME);
    PrefInfo::SetModeUnlock(mode);
    ModeOpening::OpenFirstLevel(mode);
    // Reads the saved unlock back, so isLocked, currentLevel and the visible state change
    // together.
    Refresh();
}
