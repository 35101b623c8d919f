/*
 * Runs one chapter's header and lock, from being set up for a chapter to being bought open. SetUp
 * may be called again for another chapter, so it first undoes what an earlier fade left behind.
 * Purchase checks and takes the coins, then passes to OnPurchased, which saves the opening and
 * starts the fade.
 */
#include "menu/lock_panel.h"

#include "interface/interface_kit.h"

#include <string>

#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "base/chapters.h"
#include "base/game_tables.h"
#include "base/i_app_controller.h"
#include "base/price_data.h"
#include "base/theme_table.h"
#include "economy/coin_manager.h"
#include "interface/interface_look.h"
#include "interface/missing_level_notice.h"
#include "localisation/language_manager.h"
#include "platform/engine/game.h"
#include "platform/sdk/vibration.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"

namespace {

constexpr float SUCCESS_VOLUME = 0.6f;
constexpr float CLAP_VOLUME = 0.8f;
constexpr float LABEL_RIM_DARKER = 0.35f;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

}  // namespace

int LockPanel::ChapterPrice(int chapter, GameMode mode) {
    const IAppController* controller = IAppController::Instance;
    // Prices held by the app controller take precedence over the current table.
    const PriceData& prices = controller != nullptr && controller->priceData != nullptr
                                  ? *controller->priceData
                                  : PriceData::Current();
    return prices.GetPrice(chapter, mode);
}

void LockPanel::Awake() {
    obj = &node();
}

void LockPanel::SetUp(int chapter, GameMode mode, bool unlocked) {
    // A fade still running from the previous chapter would otherwise go on and hide the lock just
    // set up.
    RestoreLock();
    isPurchased = false;
    isUnlocked = unlocked;
    currentChapter = chapter;
    currentMode = mode;
    SetShown(holder, !unlocked);
    SetShown(holder2, true);
    const Color colour = ThemeTable::Current().ModeColor(mode);
    if (btnImg) {
        InterfaceKit::PaintFace(*btnImg, colour);
    }
    price = ChapterPrice(chapter, mode);
    priceText->text = std::to_string(price);
    priceText->outlineColor = Look::Darker(colour, LABEL_RIM_DARKER);
    // Chapters are counted from 0 in the code but from 1 on screen and in the star lookup, so
    // chapter 0 reads as 1. Saving the opening uses the 0-based number.
    chapterNameText->text =
        LanguageManager::LookUp("Chapter_Text", "CHAPTER") + " " + std::to_string(chapter + 1);
    totalMedalText->text = std::to_string(PrefInfo::GetTotalStarChapter(chapter + 1, mode));
}

void LockPanel::Purchase() {
    // Having exactly the price is enough. After a purchase the flag stays set until the next
    // SetUp, so pressing again during the fade cannot charge twice.
    if (isPurchased || CoinManager::Coins() < price) {
        Vibration::Vibrate(REFUSAL_VIBRATION_MS);
        return;
    }
    // Asked before any coins are taken, so a refusal here costs nothing.
    if (!MissingLevelNotice::Allows(
            GameTables::LevelRecord(currentMode, Chapters::FirstLevelOfOpenFlagChapter(currentChapter)))) {
        return;
    }
    isPurchased = true;
    CoinManager::Spend(price);
    OnPurchased();
}

void LockPanel::OnPurchased() {
    SoundManager::Play(SFX::success, SUCCESS_VOLUME);
    SoundManager::Play(SFX::clap, CLAP_VOLUME);
    EffectManager::Fireworks();
    // Takes no coins itself; that is done in Purchase. The opening is saved before the fade
    // starts, so it does not depend on the fade finishing.
    PrefInfo::SetChapterUnlock(currentChapter, currentMode);
    isUnlocked = true;
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideLock());
}

// The lock fades and swells on real time, so it goes the same whatever the game's speed. The chapter's
// header stays: the chapter is still there, only open now.
Routine LockPanel::HideLock() {
    const Clock& clock = Game::Current()->clock();
    const double start = clock.realtimeSinceStartup();
    for (double elapsed = 0.0; elapsed < HIDE_SECONDS; elapsed = clock.realtimeSinceStartup() - start) {
        if (holderGroup) {
            // Falls evenly with time: 0.75 after 0.15 seconds of the 0.6. The growth below is per
            // frame instead, about 0.11 in total at 60 frames a second.
            holderGroup->alpha = 1.0f - static_cast<float>(elapsed / HIDE_SECONDS);
        }
        if (holder) {
            const Vec2 scale = holder->transform().localScale();
            holder->transform().SetLocalScale({scale.x + HIDE_GROWTH, scale.y + HIDE_GROWTH});
        }
        co_await Wait::frame();
    }
    // Cleared before RestoreLock, which would otherwise stop the very routine it is being called
    // from.
    hideRoutine_ = 0;
    // Hidden before its opacity and size are reset, so the full lock does not flash up again.
    SetShown(holder, false);
    RestoreLock();
}

// Resets the look only; whether the lock is shown is left to the caller.
void LockPanel::RestoreLock() {
    StopRoutine(hideRoutine_);
    hideRoutine_ = 0;
    if (holderGroup) {
        holderGroup->alpha = 1.0f;
    }
    if (holder) {
        holder->transform().SetLocalScale({1.0f, 1.0f});
    }
}
