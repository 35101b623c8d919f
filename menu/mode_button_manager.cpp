/*
 * Runs the mode list: it links the cards, slides the list in and out, and passes a chosen card on
 * to the level list or into a game. SetUp binds cards to modes once, then refreshes them from the
 * profile and puts the level list away. A card's click arrives in OnSelected, which either swaps
 * the two lists or starts the current level. If that level's chapter is closed, the card waits in
 * tempButton until the dialog answers through OnPurchased or OnCancelled. One slide runs at a
 * time, tracked by slide_.
 */
#include "menu/mode_button_manager.h"

#include <algorithm>

#include "base/chapters.h"
#include "base/i_app_controller.h"
#include "base/price_data.h"
#include "economy/confirm_purchase_panel2.h"
#include "interface/missing_level_notice.h"
#include "localisation/language_manager.h"
#include "menu/back_ground_manager.h"
#include "menu/level_button_manager.h"
#include "menu/mode_button.h"
#include "platform/scene/node.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "profile/pref_info.h"

namespace {

// The controller's own price data wins; the shared current data is the fallback when there is no
// controller or it carries none.
const PriceData& Prices() {
    const IAppController* controller = IAppController::Instance;
    return controller != nullptr && controller->priceData != nullptr ? *controller->priceData
                                                                     : PriceData::Current();
}

void CrossFadeBackground(GameMode mode) {
    if (BackGroundManager::Instance != nullptr) {
        BackGroundManager::Instance->SetCrossFade(ToInt(mode));
    }
}

}  // namespace

void ModeButtonManager::SetUp(const std::vector<Data>& data) {
    Init(data);
    RefreshAll();
    if (ScrollRect* scroll = sr.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    if (LevelButtonManager* levels = levelButtonManager.Get()) {
        levels->Deactive();
    }
}

void ModeButtonManager::Init(const std::vector<Data>& data) {
    // Without content isInit stays false, so a later call can still do the work.
    if (isInit || !content) {
        return;
    }
    isInit = true;
    const Node& cards = content->node();
    ModeButton* previous = nullptr;
    for (size_t i = 0; i < cards.childCount(); ++i) {
        auto* card = cards.GetChild(i)->GetComponent<ModeButton>();
        if (card == nullptr) {
            continue;
        }
        // Counts cards rather than children, so a child without a ModeButton does not shift the
        // modes. Card order therefore has to match the order of GameMode and of `data`; a card
        // beyond the data gets an empty Data.
        const size_t m = listBtn.size();
        card->SetUp(*this, static_cast<GameMode>(m), m < data.size() ? data[m] : Data{});
        if (auto* rect = card->GetComponent<RectTransform>()) {
            // The extra half pitch gives the middle of the card's slot: the third card (m = 2)
            // lies 2.5 pitches below LIST_TOP. Y is negative because the list grows downwards.
            rect->anchoredPosition.y = -(LIST_TOP + CARD_PITCH * static_cast<float>(m) + CARD_PITCH * 0.5f);
        }
        card->previous = previous;
        if (previous != nullptr) {
            previous->next = card;
        }
        listBtn.emplace_back(card);
        previous = card;
    }
    if (!listBtn.empty()) {
        currentSelectedModeButton = listBtn.front();
    }
    content->sizeDelta.y = LIST_TOP + CARD_PITCH * static_cast<float>(cards.childCount()) + LIST_BOTTOM;
}

void ModeButtonManager::RefreshAll() {
    // Remembered so that LateUpdate rewrites the cards when the language differs, not on each
    // frame.
    language_ = PrefInfo::GetLanguage();
    for (const Ref<ModeButton>& card : listBtn) {
        if (ModeButton* button = card.Get()) {
            button->Refresh();
        }
    }
}

// The cards follow a change of language while the list is shown.
void ModeButtonManager::LateUpdate() {
    if (isInit && PrefInfo::GetLanguage() != language_) {
        RefreshAll();
    }
    PoseTitle();
}

void ModeButtonManager::PoseTitle() {
    const ScrollRect* scroll = sr.Get();
    Node* title = middle_mode_ani.Get();
    if (scroll == nullptr || title == nullptr) {
        return;
    }
    // The position is 1 at the top and 0 at the bottom, so the title finishes shrinking halfway
    // down: 0.75 gives 0.5, and 0.5 or lower gives 1.
    const float scrolled = std::clamp((1.0f - scroll->verticalNormalizedPosition()) * 2.0f, 0.0f, 1.0f);
    const float scale = 1.0f - TITLE_SHRINK * scrolled;
    title->transform().SetLocalScale({scale, scale});
}

float ModeButtonManager::FadeLine() const {
    const ScrollRect* scroll = sr.Get();
    const auto* view = scroll != nullptr ? scroll->GetComponent<RectTransform>() : nullptr;
    // Without a scroll view the line falls back to height 0.
    return view != nullptr ? view->Rect().max.y - TITLE_SPACE : 0.0f;
}

bool ModeButtonManager::IsShown() const {
    return node().activeSelf();
}

void ModeButtonManager::Show() {
    StopSlide();
    node().SetActive(true);
    // The first showing puts the list straight in place; later ones slide. A list under an
    // inactive parent is also placed directly.
    if (!first || !node().activeInHierarchy()) {
        first = true;
        transform().SetLocalPosition(SHOWN_AT);
        return;
    }
    transform().SetLocalPosition(SLIDE_FROM);
    slide_ = StartRoutine(SlideIn());
}

void ModeButtonManager::Hide() {
    if (!node().activeSelf()) {
        return;
    }
    StopSlide();
    // Under an inactive parent nobody would see the slide, so the list goes straight to its final
    // state.
    if (!node().activeInHierarchy()) {
        Deactive();
        return;
    }
    slide_ = StartRoutine(SlideOut());
}

void ModeButtonManager::Deactive() {
    StopSlide();
    // Puts the list back at its resting place, so a slide cut short leaves no offset behind.
    transform().SetLocalPosition(SHOWN_AT);
    node().SetActive(false);
}

void ModeButtonManager::StopSlide() {
    if (slide_ != 0) {
        StopRoutine(slide_);
        slide_ = 0;
    }
}

Routine ModeButtonManager::SlideIn() {
    // Each frame covers a fixed share of the distance left, so the steps shrink and the target
    // itself is only approached. The loop can end because the target lies beyond the height it
    // tests for, and the line after it snaps the list to its exact place.
    while (transform().localPosition().y < 0.0f) {
        const Vec2 at = transform().localPosition();
        transform().SetLocalPosition(at + (SLIDE_IN_TARGET - at) * SLIDE_FACTOR);
        co_await Wait::frame();
    }
    transform().SetLocalPosition(SHOWN_AT);
    slide_ = 0;
}

Routine ModeButtonManager::SlideOut() {
    while (transform().localPosition().y > SLIDE_FROM.y) {
        const Vec2 at = transform().localPosition();
        transform().SetLocalPosition(at + (SLIDE_OUT_TARGET - at) * SLIDE_FACTOR);
        co_await Wait::frame();
    }
    // Cleared before Deactive, whose StopSlide would otherwise stop the very routine that is
    // calling it.
    slide_ = 0;
    Deactive();
}

void ModeButtonManager::Clean() {
    if (ScrollRect* scroll = sr.Get()) {
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    CrossFadeBackground(GameMode::MoveTheBox);
}

void ModeButtonManager::OnSelected(ModeButton& button, int type, bool firstShowing) {
    // Any type other than LEVEL_LIST counts as a request to play.
    if (type == LEVEL_LIST) {
        Hide();
        currentSelectedModeButton = &button;
        if (LevelButtonManager* levels = levelButtonManager.Get()) {
            levels->Show(firstShowing);
            levels->SetUp(button);
        }
        CrossFadeBackground(button.mode);
        return;
    }
    PlayCurrentLevel(button);
}

void ModeButtonManager::PlayCurrentLevel(ModeButton& button) {
    // The order matters: the level is known to exist before the notice is asked about it.
    if (button.isLocked || button.currentLevel == nullptr ||
        !MissingLevelNotice::Allows(button.currentLevel)) {
        return;
    }
    // A mode can be open while the chapter of its current level is still closed, so the chapter is
    // checked separately.
    const int chapter = Chapters::OpenFlagChapterOf(button.currentLevel->level);
    if (!PrefInfo::GetChapterUnlock(chapter, button.mode)) {
        if (ConfirmPurchasePanel2* confirm = ConfirmPurchasePanel2::Required("the mode list")) {
            confirm->Show(*this, LanguageManager::LookUp("Confirm_Unlock_Chapter_Text"),
                          Prices().GetPrice(chapter, button.mode));
            isBuying = true;
            // The dialog answers later and without naming a card, so the card is kept for
            // OnPurchased.
            tempButton = &button;
        }
        return;
    }
    Hide();
    currentSelectedModeButton = &button;
    if (IAppController* controller = IAppController::Required("the mode list")) {
        controller->ActiveGame(button.currentLevel);
    }
}

void ModeButtonManager::OnPurchased() {
    // Taken out before tempButton is cleared, so the pending purchase is over even when the card
    // has gone or has no level.
    ModeButton* button = tempButton.Get();
    isBuying = false;
    tempButton = nullptr;
    if (button == nullptr || button->currentLevel == nullptr) {
        return;
    }
    // The chapter is recorded as open before the game starts, so the next play of this level
    // passes the check in PlayCurrentLevel.
    PrefInfo::SetChapterUnlock(Chapters::OpenFlagChapterOf(button->currentLevel->level), button->mode);
    if (IAppController* controller = IAppController::Required("the mode list")) {
        controller->ActiveGame(button->currentLevel);
    }
}

void ModeButtonManager::OnCancelled() {
    isBuying = false;
    tempButton = nullptr;
}
