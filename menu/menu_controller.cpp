/*
 * Drives the main menu: which list is open, the statistics, the daily spin's countdown, the gift
 * and the back key. SetUp brings these up to date from the saved progress, and Update then keeps
 * the countdown and the language of the statistics current. Results are left in strings and flags
 * that the interface reads or in nodes that are switched on and off. Opening and closing lists
 * goes through the mode button manager where there is one, and otherwise switches the two list
 * nodes directly.
 */
#include "menu/menu_controller.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/data_loader.h"
#include "base/dialog_type.h"
#include "base/game_tables.h"
#include "base/i_spin_readiness.h"
#include "economy/present_box.h"
#include "interface/back_button.h"
#include "interface/message_panel.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "menu/back_ground_manager.h"
#include "menu/level_button_manager.h"
#include "menu/mode_button.h"
#include "menu/mode_button_manager.h"
#include "panels/exit.h"
#include "platform/anim/animator.h"
#include "platform/core/random.h"
#include "platform/engine/game.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"
#include "services/upgrade_panel.h"

namespace {

// The slide aims 50 units beyond the point where it ends. Aimed at -500 itself, it would slow down
// towards that point without crossing it.
constexpr float HIDE_TARGET_X = -550.0f;
constexpr float HIDDEN_X = -500.0f;
constexpr float HIDE_FACTOR = 0.3f;
constexpr int LAST_BASIC_MODE = 5;
constexpr int TWO_DIGIT_HOURS = 36000;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

// The word is looked up with the count, so it can differ between one and many.
std::string Statistic(int value, const char* key) {
    return FormatText("{0} {1}", {std::to_string(value), LanguageManager::LookUpCount(key, value)});
}

float FrameSeconds() {
    // Unscaled time keeps the menu's timers going whatever the game's speed. Without a running
    // game they stand still.
    return Game::Current() != nullptr ? Game::Current()->clock().unscaledDeltaTime() : 0.0f;
}

}  // namespace

void MenuController::Init() {
    Instance = this;
    // The saved mark is set straight away, so this first reminder comes once per profile. The
    // timer started here also holds back the spin hand until it has run out.
    if (PrefInfo::Get(PrefKeys::FIRST_REMIND_SPIN) == 0) {
        PrefInfo::Set(PrefKeys::FIRST_REMIND_SPIN, 1);
        SetShown(playFinger, true);
        fingerSpinTimer = FIRST_FINGER_SECONDS;
    }
    BackButton::Register(*this);
    if (Camera* camera = Camera::Main()) {
        camera->orthographicSize = OrthographicSize(screen);
    }
}

float MenuController::OrthographicSize(PixelSize screen) {
    // A height of zero gives a ratio of 0 instead of a division by zero. A screen of 1080 by 1920
    // gives 0.5625.
    return Camera::OrthographicSizeFor(
        screen.height > 0 ? static_cast<float>(screen.width) / static_cast<float>(screen.height) : 0.0f);
}

void MenuController::SetUp(bool first) {
    if (BackGroundManager::Instance != nullptr) {
        BackGroundManager::Instance->Set(0);
    }
    // The mode list is filled before either list is shown, because opening the level list needs
    // the manager's current mode button.
    SetUpModeList();
    if (first) {
        OpenLevelList();
    } else {
        ShowModeList();
    }
    UpdateAchievement();
    SetSpinFlag(false);
    ShowDailyButtons();
    SetSpinReady(DateTime::Now());
    SetGiftProgress();
}

void MenuController::ShowDailyButtons() {
    const int open = PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox);
    // Both limits are exclusive: the button appears once more levels are unlocked than the limit,
    // not on reaching it. Only the levels of this one mode count.
    SetShown(dailySpinBtn, open > DAILY_SPIN_AFTER);
    SetShown(dailyButtn, open > DAILY_CHALLENGE_AFTER);
}

void MenuController::UpdateAchievement() {
    int finished = 0;
    // The last mode is included, so levels are summed over modes 0 to 5.
    for (int mode = 0; mode <= LAST_BASIC_MODE; ++mode) {
        finished += PrefInfo::GetTotalFinishedLevel(static_cast<GameMode>(mode));
    }
    totalCutText = Statistic(PrefInfo::GetTotalCut(), "Cuts_text");
    totalMedalText = Statistic(PrefInfo::GetTotalStar(), "medals_text");
    totalLevelText = Statistic(finished, "levels_text");
}

void MenuController::UpdateTotalNotification(int count) {
    // At zero the badge is hidden and its text keeps the old number, which is replaced before the
    // badge shows again.
    SetShown(archivementNotification, count != 0);
    if (count != 0) {
        totalReadyArchivementText = std::to_string(count);
    }
}

void MenuController::SetSpinReady(const DateTime& now) {
    // An empty reference, or a component that does not offer this interface, counts as not ready.
    const auto* readiness = dynamic_cast<const ISpinReadiness*>(dailySpin.Get());
    const bool ready = readiness != nullptr && readiness->IsReady(now);
    SetSpinFlag(ready);
    SetShown(spinTimer, !ready);
    if (ready) {
        if (fingerSpinTimer <= 0.0f) {
            SetShown(spinHand, true);
        }
        return;
    }
    // What is left of the day after the seconds since now.Date() becomes the countdown.
    spinTimeLeft = static_cast<float>(DAY_SECONDS - now.SecondsSince(now.Date()));
    SetShown(playFinger, true);
}

void MenuController::SetSpinFlag(bool ready) {
    if (spinBtnAni) {
        spinBtnAni->SetBool("ready", ready);
    }
}

void MenuController::Update() {
    // The statistics carry localised words; a change of language rewrites them.
    if (const int32_t language = PrefInfo::GetLanguage(); language != shownLanguage_) {
        shownLanguage_ = language;
        UpdateAchievement();
    }
    const float seconds = FrameSeconds();
    TickSpinCountdown(seconds);
    fingerSpinTimer -= seconds;
}

void MenuController::TickSpinCountdown(float seconds) {
    // Once the countdown reaches zero it rests there until SetSpinReady starts it again.
    if (spinTimeLeft <= 0.0f) {
        return;
    }
    // Frame times are gathered until a second has passed, so the text is rebuilt about once a
    // second and not every frame.
    timer -= seconds;
    if (timer > 0.0f) {
        return;
    }
    timer = 1.0f;
    spinTimeLeft -= 1.0f;
    spinTimerText = SpinCountdownText(static_cast<int>(spinTimeLeft));
}

std::string MenuController::SpinCountdownText(int seconds) {
    // Whole minutes only, both parts padded to two digits: 3900 seconds gives 01h 05m, 9000 gives
    // 02h 30m, and anything under a minute 00h 00m. From 36000 seconds, ten hours, the hours need
    // no zero in front.
    const int minutes = (seconds / 60) % 60;
    return std::string(seconds < TWO_DIGIT_HOURS ? "0" : "") + std::to_string(seconds / 3600) +
           (minutes < 10 ? "<size=7>h</size> 0" : "<size=7>h</size> ") + std::to_string(minutes) +
           "<size=7>m</size>";
}

void MenuController::SetGiftProgress() {
    // Progress beyond the mark is capped, so the bar stops at full and the gift counts as ready
    // from exactly 1.
    giftFill = std::min(static_cast<float>(PrefInfo::GetGiftProgress()) / GameTables::GIFT_LEVEL_MARK, 1.0f);
    isGiftReady = giftFill >= 1.0f;
    if (giftBar) {
        giftBar->fillAmount = giftFill;
    }
}

void MenuController::GetGift() {
    if (!isGiftReady) {
        const int missing = std::max(GameTables::GIFT_LEVEL_MARK - PrefInfo::GetGiftProgress(), 0);
        MessagePanel::Show(DialogType::Message,
                           {LanguageManager::LookUp("message_text", "MESSAGE"),
                            FormatText(LanguageManager::LookUpCount("GiftRemind_Info_Text", missing),
                                       {std::to_string(missing)})});
        return;
    }
    // The flag and the saved progress are cleared before the prize is handed out, so another press
    // finds no gift ready. SetGiftProgress then empties the bar.
    isGiftReady = false;
    PrefInfo::SetGiftProgress(0);
    SetGiftProgress();
    static constexpr std::array<PrizeType, 3> PRIZES = {PrizeType::Hint, PrizeType::Skip, PrizeType::Coin};
    // Twelve of the thirteen entries are 1, so a 2 is rare. Skips draw from this table as well as
    // hints.
    static constexpr std::array<int, 13> HINT_AMOUNTS = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    static constexpr std::array<int, 4> COIN_AMOUNTS = {2, 5, 10, 15};
    Random& random = Random::Current();
    // The array's size is passed as the upper bound, which relies on Range leaving that bound out.
    const PrizeType type = PRIZES[static_cast<size_t>(random.Range(0, static_cast<int>(PRIZES.size())))];
    const int amount =
        type == PrizeType::Coin
            ? COIN_AMOUNTS[static_cast<size_t>(random.Range(0, static_cast<int>(COIN_AMOUNTS.size())))]
            : HINT_AMOUNTS[static_cast<size_t>(random.Range(0, static_cast<int>(HINT_AMOUNTS.size())))];
    PresentBox::Give(amount, type, 0);
}

// A version text that is not a number counts as version 0, which never asks for an update.
void MenuController::CheckForUpdate(const std::string& version) {
    int code = 0;
    const auto [end, error] = std::from_chars(version.data(), version.data() + version.size(), code);
    // The whole text must be one number: 12 is accepted, while 1.2 stops at the dot and becomes 0.
    // A number too large for an int is an error and also becomes 0.
    if (error != std::errc{} || end != version.data() + version.size()) {
        code = 0;
    }
    if (PrefInfo::GetRemindUpdate(code) || GameTables::GetVersionCode() >= code || !upgradePanel) {
        return;
    }
    upgradePanel->SetUp(version);
    upgradePanel->Active();
    // Recorded only once the panel has been opened, so a version is offered once, and a call made
    // without a panel does not use that up.
    PrefInfo::SetRemindUpdate(code);
}

void MenuController::OnBack() {
    if (IsModeListShown()) {
        BackButton::canPress = true;
        if (exit) {
            exit->Active();
        }
    } else {
        // The menu stays on the stack, so nothing else hands the key back once the level list has closed.
        CloseLevelList();
        BackButton::Release();
    }
}

void MenuController::SetUpModeList() {
    if (modeButtonManager && DataLoader::Instance != nullptr) {
        modeButtonManager->SetUp(DataLoader::Instance->Load());
    }
}

void MenuController::OpenLevelList() {
    // With a manager but no current mode button, nothing is opened and the lists stay as they are.
    if (ModeButtonManager* modes = modeButtonManager.Get()) {
        if (ModeButton* current = modes->currentSelectedModeButton.Get()) {
            modes->OnSelected(*current, ModeButtonManager::LEVEL_LIST, true);
        }
        return;
    }
    SetShown(modeList, false);
    SetShown(levelList, true);
}

void MenuController::ShowModeList() {
    if (modeButtonManager) {
        modeButtonManager->Show();
        return;
    }
    SetShown(levelList, false);
    SetShown(modeList, true);
}

void MenuController::CloseLevelList() {
    const ModeButtonManager* modes = modeButtonManager.Get();
    if (LevelButtonManager* levels = modes != nullptr ? modes->levelButtonManager.Get() : nullptr) {
        levels->Close();
        return;
    }
    ShowModeList();
}

bool MenuController::IsModeListShown() const {
    if (modeButtonManager) {
        return modeButtonManager->IsShown();
    }
    // Without a manager, a missing level list counts as the mode list being shown, so the back key
    // then leads to the exit panel.
    return !levelList || !levelList->activeSelf();
}

void MenuController::Show() {
    // A slide still running would otherwise carry the menu off again and switch it off.
    StopRoutine(hideRoutine_);
    transform().SetLocalPosition({0.0f, 0.0f});
    node().SetActive(true);
}

void MenuController::Hide() {
    // An inactive menu is left alone. Hiding during a slide starts a new one from wherever the
    // menu has got to.
    if (node().activeSelf()) {
        StopRoutine(hideRoutine_);
        hideRoutine_ = StartRoutine(SlideOut());
    }
}

Routine MenuController::SlideOut() {
    while (transform().localPosition().x > HIDDEN_X) {
        const Vec2 at = transform().localPosition();
        // Covers 30 percent of the remaining way per frame: from 0 it moves to -165, then -280.5,
        // and passes -500 on the seventh step.
        transform().SetLocalPosition({at.x + (HIDE_TARGET_X - at.x) * HIDE_FACTOR, at.y});
        co_await Wait::frame();
    }
    transform().SetLocalPosition({HIDDEN_X, 0.0f});
    node().SetActive(false);
    // Put back in the middle while inactive, so the menu is in place the next time it is switched
    // on.
    transform().SetLocalPosition({0.0f, 0.0f});
}
