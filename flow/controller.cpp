/*
 * Steers the game between the menu and a level. Start initialises the panels and launches
 * DelayedStart, which loads the catalogue and then opens either the menu or a level directly.
 * Levels go through ActiveGame, which switches the views, and PrepareGame, which loads the level;
 * PrepareMenu is the way back. lastSelectedLevelData links these: PrepareGame compares against it
 * to tell a retry from a new choice, and PrepareMenu clears it. Smaller routines count play time,
 * report levels to analytics and answer app links.
 */
#include "flow/controller.h"

#include <cctype>
#include <exception>
#include <memory>
#include <stdexcept>

#include "audio_fx/sound_manager.h"
#include "base/chapters.h"
#include "base/data_loader.h"
#include "base/price_data.h"
#include "economy/coin_manager.h"
#include "economy/present_box.h"
#include "economy/prize_grant.h"
#include "economy/reward_panel.h"
#include "flow/game_controller.h"
#include "hud/game_ui.h"
#include "hud/hint_manager.h"
#include "interface/back_button.h"
#include "interface/coming_soon_message.h"
#include "interface/message_panel.h"
#include "interface/panel.h"
#include "localisation/language_manager.h"
#include "menu/back_ground_manager.h"
#include "menu/menu_controller.h"
#include "panels/special_level_panel.h"
#include "platform/engine/game.h"
#include "platform/log/log.h"
#include "profile/mode_opening.h"
#include "profile/pref_info.h"
#include "services/achievement_notifier.h"
#include "services/analytics_manager.h"
#include "services/archivement_panel.h"
#include "services/time_reminder_panel.h"

namespace {

constexpr float CROWN_DELAY = 1.42f;
constexpr float LEVEL_LOG_WAIT = 5.0f;
constexpr int MINUTE_TICKS = 60;

std::string Lower(std::string text) {
    for (char& c : text) {
        // The cast matters for bytes above 127: tolower is undefined for negative values other
        // than EOF, and char may be signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

void Controller::Awake() {
    SingletonComponent::Awake();
    Register(this);
    if (priceData == nullptr) {
        // The shared price data is only a fallback; data already set is kept.
        priceData = &PriceData::Current();
    }
}

void Controller::Start() {
    if (messagePanel) {
        messagePanel->Init();
    }
    for (const Ref<Panel>& panel : panels) {
        if (panel) {
            panel->Init();
        }
    }
    if (notifier) {
        notifier->Init();
    }
    StartRoutine(DelayedStart());
}

void Controller::OnDestroy() {
    SingletonComponent::OnDestroy();
    Unregister(this);
}

Routine Controller::DelayedStart() {
    co_await Wait::frame();
    StartRoutine(PlayTimeCounter());
    DataLoader* catalogue = DataLoader::Required("the start of the game");
    if (catalogue == nullptr) {
        co_return;
    }
    // The catalogue is loaded before the menu is initialised and before a starting level is
    // picked; without one the start ends here.
    catalogue->Load();
    if (menuController) {
        menuController->Init();
    }
    const int defaultMode = PrefInfo::Get(PrefKeys::DEFAULT_MODE);
    // The stored number is checked before it is cast to GameMode. Players with at least 3 open
    // levels in that mode get the menu; the others go straight to a level.
    const bool knownMode = defaultMode >= 0 && defaultMode < TOTAL_MODE;
    if (knownMode && PrefInfo::GetTotalUnlockedLevel(static_cast<GameMode>(defaultMode)) >= 3) {
        PrepareMenu(false);
        co_await Wait::realtime(0.5f);
        // Must come before the time is stored: OfferDailyGift compares the last play date with
        // today, and would never offer anything if today were already saved.
        OfferDailyGift();
        PrefInfo::SetLastTimePlay(DateTime::Now());
        co_return;
    }
    co_await Wait::realtime(0.3f);
    const LevelDataPtr start = StartLevel();
    // A new player is not greeted by news of a level they did not choose: the menu opens instead.
    if (gameController && !gameController->IsLevelPlayable(*start)) {
        PrepareMenu(false);
        co_return;
    }
    ActiveGame(start);
}

// The highest open level of the default mode. A default mode without an open level (a mode link on a
// fresh install) starts the highest open level of the first mode instead, which is always open.
LevelDataPtr Controller::StartLevel() const {
    const int defaultMode = PrefInfo::Get(PrefKeys::DEFAULT_MODE);
    if (defaultMode >= 0 && defaultMode < TOTAL_MODE) {
        const auto mode = static_cast<GameMode>(defaultMode);
        // Both counts must be positive, so a mode that has no levels falls through to the first
        // mode even if it has progress stored.
        if (const int open = PrefInfo::GetTotalUnlockedLevel(mode); open > 0 && GetTotalLevel(mode) > 0) {
            return LevelRecord(mode, open);
        }
    }
    Log::Current().Debug("DEFAULT MODE " + std::to_string(defaultMode) + " HAS NO OPEN LEVEL, STARTING " +
                         std::string(ToString(GameMode::MoveTheBox)));
    return LevelRecord(GameMode::MoveTheBox, PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox));
}

void Controller::OfferDailyGift() {
    // Calendar days are compared, not 24 hours: playing at 23:50 and again at 00:10 earns a gift.
    if (PrefInfo::GetLastTimePlay().Date() == DateTime::Now().Date() || RewardPanel::Instance == nullptr) {
        return;
    }
    // Nothing is given yet; the panel holds the action and runs it when the player claims.
    RewardPanel::Instance->SetUp(LanguageManager::LookUp("TitaniumGift_Text"), [] {
        PresentBox::Give(50, PrizeType::Coin, 0);
        PresentBox::Give(1, PrizeType::Skip, 1);
        PresentBox::Give(1, PrizeType::Hint, 2);
    });
}

Routine Controller::PlayTimeCounter() {
    int minuteCountdown = MINUTE_TICKS;
    while (true) {
        co_await Wait::realtime(1.0f);
        // Counts seconds of real time; CheckAd reads the total for its reminder.
        ++currentPlayTime;
        if (minuteCountdown > 0) {
            --minuteCountdown;
        } else {
            minuteCountdown = MINUTE_TICKS;
            ArchivementPanel::Stats(1, false);
        }
    }
}

void Controller::ActiveGame(LevelDataPtr levelData) {
    PrefInfo::SetLastTimePlay(DateTime::Now());
    if (levelData == nullptr) {
        Log::Current().Error("No level to start");
        return;
    }
    // Turned away before any view changes, so the player stays where they were.
    if (levelData->mode == GameMode::TimeLimit) {
        ShowTimeLimitComingSoon();
        return;
    }
    SoundManager::Play(SFX::openGame, 0.7f);
    if (menuController) {
        menuController->Hide();
    }
    if (gameController) {
        gameController->isLoadedFromMenu = true;
        gameController->Show();
    }
    if (GameUI::Instance != nullptr) {
        GameUI::Instance->Show();
    }
    PrepareGame(levelData);
    BackGroundManager::GameBG(levelData->mode);
}

void Controller::PrepareGame(LevelDataPtr levelData) {
    if (levelData == nullptr || !gameController) {
        Log::Current().Error("No level or no game view to prepare");
        return;
    }
    const bool special = Chapters::IsSpecialLevel(levelData->level);
    // Compared by value, so a fresh record of the same level still counts as a retry. A newly
    // chosen special level gets the intro panel and a delayed crown, a retry gets neither again,
    // and moving from a special to an ordinary level removes the crown.
    const bool retry = lastSelectedLevelData != nullptr && *lastSelectedLevelData == *levelData;
    if (special && !retry) {
        SpecialLevelPanel::Open(*levelData, "SPECIAL LEVEL");
        // Stops an earlier countdown so that only one crown is pending.
        StopRoutine(crownRoutine_);
        crownRoutine_ = StartRoutine(ShowCrownLater());
    } else if (!special && lastSelectedLevelData != nullptr &&
               Chapters::IsSpecialLevel(lastSelectedLevelData->level)) {
        HideCrown();
    }
    BackButton::canPress = false;
    StartRoutine(LevelLog(levelData->level, levelData->mode));
    SoundManager::Pause();
    PrefInfo::SetSelectedLevel(levelData->level, levelData->mode);
    gameController->Clean();
    gameController->SetUp(levelData);
    PrefInfo::AddPlayTime();
    // Set last, because the checks above need the previous level.
    lastSelectedLevelData = levelData;
}

Routine Controller::ShowCrownLater() {
    co_await Wait::seconds(CROWN_DELAY);
    SetCrown(true);
}

void Controller::HideCrown() {
    // The countdown is stopped first; left running, it would bring the crown back after it was
    // hidden.
    StopRoutine(crownRoutine_);
    SetCrown(false);
}

void Controller::SetCrown(bool shown) {
    if (crownTransform) {
        crownTransform->SetActive(shown);
    }
}

Routine Controller::LevelLog(int level, GameMode mode) {
    float timeLeft = LEVEL_LOG_WAIT;
    // Waits up to 5 seconds for analytics to be ready. Time left over afterwards means it was
    // ready in time, and only then is the level logged. Without a running game the whole remainder
    // is subtracted, so the wait ends after one frame with 0 left.
    while (!AnalyticsManager::Ready() && timeLeft > 0.0f) {
        co_await Wait::frame();
        timeLeft -= Game::Current() != nullptr ? Game::Current()->clock().deltaTime() : timeLeft;
    }
    Log::Current().Debug("LOG LEVEL :" + std::to_string(timeLeft));
    if (timeLeft > 0.0f && AnalyticsManager::Instance != nullptr) {
        AnalyticsManager::Instance->LogLevel(level, mode);
    }
}

void Controller::PrepareMenu(bool first) {
    // Forgetting the level makes the next choice count as new, so a special level picked from the
    // menu shows its intro again.
    lastSelectedLevelData = nullptr;
    SoundManager::Music({SFX::theme, SFX::theme2, SFX::theme3, SFX::theme4});
    HideCrown();
    if (menuController) {
        menuController->Clean();
        menuController->Show();
        menuController->SetUp(first);
    }
    try {
        if (GameUI::Instance != nullptr) {
            GameUI::Instance->Hide();
        }
        if (gameController) {
            gameController->Hide();
            gameController->Clean();
        }
    } catch (const std::exception& error) {
        Log::Current().Error(std::string("ERROR 1012412 ") + error.what());
        if (GameUI::Instance != nullptr) {
            GameUI::Instance->node().SetActive(false);
        }
        if (gameController) {
            gameController->node().SetActive(false);
            gameController->Clean();
        }
    }
}

void Controller::CheckAd(const LevelDataPtr& levelData) {
    (void)levelData;
    // Strictly more than an hour: the reminder then always speaks of at least 60 minutes.
    if (!didShowTimeReminder && currentPlayTime > TIME_REMINDER_SECONDS) {
        // The flag is set before the panel opens, and later calls skip the reminder.
        didShowTimeReminder = true;
        // Whole minutes, rounded down: 3700 seconds give 61.
        TimeReminderPanel::Open(currentPlayTime / 60);
    }
    if (gameController) {
        gameController->CheckAd();
    }
}

void Controller::RewardHandler(int amount, PrizeType type) {
    PrizeGrant::Grant(amount, type);
}

std::optional<std::string> Controller::GetIcon(int index) const {
    const int count = static_cast<int>(moveTheBoxIconSprites.size());
    if (count == 0 || index < 0) {
        return std::nullopt;
    }
    // Indexes past the end wrap round: with 12 icons, index 14 gives icon 2.
    return moveTheBoxIconSprites[static_cast<size_t>(index % count)];
}

std::optional<std::string> Controller::GetGoalIcon(int level) const {
    const int count = static_cast<int>(moveTheBoxIconSprites.size());
    if (count == 0) {
        return std::nullopt;
    }
    // Below level 10 each level has its own index; from 10 on it changes every five levels,
    // shifted by 9. With 12 icons level 7 gives 7, and level 23 gives 4 + 9 = 13, which GetIcon
    // wraps to 1.
    return GetIcon(level < 10 ? level % count : (level / 5) % count + 9);
}

// A node that is hidden, missing or destroyed meanwhile ends the wait, so the call also runs at
// once if there is nothing to wait for. The call must not be empty, since invoking an empty
// std::function throws.
Routine Controller::WaitForObjThen(Ref<Node> obj, std::function<void()> call) {
    while (obj && obj->activeSelf()) {
        co_await Wait::frame();
    }
    call();
}

void Controller::CheckModeUnlock() {
    if (PrefInfo::Get(PrefKeys::CHECK_MODE_UNLOCK) != 0) {
        return;
    }
    // Stored before the loop, so this pass over the modes is made once per stored profile.
    PrefInfo::Set(PrefKeys::CHECK_MODE_UNLOCK, 1);
    // Relies on the modes being numbered without gaps from 0 to TimeLimit, which is included.
    for (int index = 0; index <= ToInt(GameMode::TimeLimit); ++index) {
        const auto mode = static_cast<GameMode>(index);
        if (PrefInfo::GetTotalUnlockedLevel(mode) > 0) {
            PrefInfo::SetModeUnlock(mode);
            Log::Current().Debug("SELECT UNLOCK " + std::string(ToString(mode)));
        } else {
            Log::Current().Debug("SELECT NO UNLOCK " + std::string(ToString(mode)));
        }
    }
}

void Controller::AppLinkCallback(const std::string& answer, const std::optional<std::string>& url) {
    try {
        if (!url) {
            // Caught below, so a link without an address ends as a log entry and changes no
            // preference.
            throw std::runtime_error("the link has no address");
        }
        Log::Current().Debug("DEEP LINK: " + answer + "\n" + *url);
        // The words are looked for anywhere in the lower-cased address and the first match in this
        // order wins: one with both "rescue" and "move" counts as rescue. Rescue and kill links
        // also set a demo flag and open the first level, while the others only change the default
        // mode that StartLevel reads. An address with none of the words changes nothing.
        const std::string address = Lower(*url);
        if (address.find("rescue") != std::string::npos) {
            PrefInfo::Set(PrefKeys::RESCUE_FREE_DEMO, 1);
            PrefInfo::Set(PrefKeys::DEFAULT_MODE, ToInt(GameMode::HelpStickman));
            ModeOpening::OpenFirstLevel(GameMode::HelpStickman);
        } else if (address.find("kill") != std::string::npos) {
            PrefInfo::Set(PrefKeys::KILL_FREE_DEMO, 1);
            PrefInfo::Set(PrefKeys::DEFAULT_MODE, ToInt(GameMode::KillThemAll));
            ModeOpening::OpenFirstLevel(GameMode::KillThemAll);
        } else if (address.find("move") != std::string::npos) {
            PrefInfo::Set(PrefKeys::DEFAULT_MODE, ToInt(GameMode::MoveTheBox));
        } else if (address.find("collect") != std::string::npos) {
            PrefInfo::Set(PrefKeys::DEFAULT_MODE, ToInt(GameMode::CollectAllStar));
        } else if (address.find("destroy") != std::string::npos) {
            PrefInfo::Set(PrefKeys::DEFAULT_MODE, ToInt(GameMode::DestroyTheShapes));
        }
    } catch (const std::exception& error) {
        Log::Current().Error(std::string("DEEP LINK ERROR: ") + error.what());
    }
}
