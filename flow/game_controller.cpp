/*
 * Runs a level from set-up through scoring to whatever follows it. SetUp builds the level, DoSlice
 * passes cuts to its map, OnFinished scores the result and shows it, and NextLevel chooses what
 * comes next: a demonstration, a newly opened mode or chapter, the menu or simply the next level.
 * Paths that go on playing end in WaitForPrepareGame, which hands a level to
 * Controller::PrepareGame; paths that stop end in Leave. They share selectedLevelData, and a path
 * that waits on a panel has to set it before the panel closes, because the level is read only
 * then.
 */
#include "flow/game_controller.h"

#include <algorithm>
#include <string>

#include "audio_fx/effect_manager.h"
#include "audio_fx/sound_manager.h"
#include "base/chapters.h"
#include "base/price_data.h"
#include "economy/coin_manager.h"
#include "economy/confirm_purchase_panel2.h"
#include "flow/controller.h"
#include "hud/game_ui.h"
#include "hud/hint_manager.h"
#include "interface/back_button.h"
#include "interface/flash.h"
#include "interface/message_panel.h"
#include "interface/missing_level_notice.h"
#include "level/level_generator.h"
#include "level/level_map.h"
#include "level/objects/swipe_slicer.h"
#include "localisation/language_manager.h"
#include "panels/mode_unlocked_panel.h"
#include "platform/core/random.h"
#include "platform/log/log.h"
#include "profile/mode_opening.h"
#include "profile/pref_info.h"
#include "services/achievement_notifier.h"
#include "services/analytics_manager.h"
#include "services/archivement_panel.h"
#include "services/daily_challenge_manager.h"
#include "services/master_control.h"
#include "services/rate.h"
#include "services/tutorial_panel.h"

namespace {

// The view counts as hidden from x = 8. The target lies further out because the easing only ever
// approaches it; aimed at 8 itself, the slide would creep towards the limit.
constexpr float HIDDEN_X = 8.0f;
constexpr float HIDE_TARGET_X = 8.5f;
constexpr float HIDE_FACTOR = 0.3f;
constexpr int LAST_DAILY_LEVEL = 30;
constexpr int DEMO_LAST_FREE_LEVEL = 5;
constexpr int RATE_LEVEL = 47;
constexpr int RESCUE_DEMO_LEVEL = 52;
constexpr int KILL_DEMO_LEVEL = 100;

// Coins for a level's first win.
int FirstWinCoin(int totalStar, GameMode mode) {
    // The mode matters only for three stars: 75 coins in a challenge, 15 elsewhere. Two stars give
    // 10, and anything lower, zero included, gives 5.
    if (totalStar == 3) {
        return mode == GameMode::challenge ? 75 : 15;
    }
    return totalStar == 2 ? 10 : 5;
}

// Coins that a number of stars is worth on a replay.
int ReplayWorth(int stars) {
    // Only differences between two of these values are paid, so zero and one star, both worth 5,
    // make no difference to each other.
    if (stars == 3) {
        return 15;
    }
    return stars == 2 ? 10 : 5;
}

// Needs both an unlocked level and the mode's own flag; with only one of them OpenModeAfter still
// treats the mode as closed.
bool IsModeOpen(GameMode mode) {
    return PrefInfo::GetTotalUnlockedLevel(mode) > 0 && PrefInfo::GetModeUnlock(mode);
}

const char* Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Makes the object reachable as slice listener and game flow, then switches its node off; the view
// stays hidden until Show.
void GameController::Awake() {
    SingletonComponent::Awake();
    SliceListener::Instance = this;
    IGameFlow::Register(this);
    node().SetActive(false);
}

void GameController::OnDestroy() {
    SingletonComponent::OnDestroy();
    // Cleared only while it still points here, so another listener that has since taken the slot
    // keeps it.
    if (SliceListener::Instance == this) {
        SliceListener::Instance = nullptr;
    }
    IGameFlow::Unregister(this);
}

void GameController::MaxWarning() {
    if (ui) {
        ui->MaxWarning();
    }
}

// Needs a non-null record. A level that cannot be built still leaves the controller in the in-game
// state, but with slicing off and isLevelAvailable false, which also stops SkipLevel.
void GameController::SetUp(LevelDataPtr levelData) {
    Log::Current().Debug("SETTINg uP GAME");
    // Gives the back button back after one second; ShowView and WaitForObjThenPrepareGame switch
    // it off.
    StartRoutine(ReleaseBackButtonLater());
    canSlice = true;
    currentCollectedCoin = 0;
    selectedLevelData = levelData;
    if (ui) {
        ui->SetUp(*levelData);
    }
    isLevelAvailable = levelGenerator && levelGenerator->SetUp(this, levelData);
    if (LevelMap* map = SelectedLevelMap(); isLevelAvailable && map != nullptr) {
        // The plan depends on isLoadedFromMenu, so that flag may be cleared only after this call.
        ActOn(map->PlanTutorialAndHint(isLoadedFromMenu));
        // Lets OnFinished score this map once more.
        map->isChecked = false;
    } else {
        canSlice = false;
        Log::Current().Error("Level " + std::to_string(levelData->level) + " of " +
                             std::string(ToString(levelData->mode)) + " is not available; nothing to play");
    }
    isLoadedFromMenu = false;
    isInGame = true;
    // Re-arms NextLevel, which ignores repeated presses from its first call until a level has been
    // set up again.
    checkNextPress = false;
}

// Carries out what the map planned: tutorial pages first, then the callback that closes them, then
// the hint. Without a TutorialPanel the pages are left out, yet the map still hears of its first
// cut.
void GameController::ActOn(const TutorialPlan& plan) {
    LevelMap* map = SelectedLevelMap();
    if (map == nullptr) {
        return;
    }
    if (TutorialPanel::Instance != nullptr) {
        if (plan.modeTutorial) {
            TutorialPanel::Instance->Show(*plan.modeTutorial);
        }
        if (plan.noCutBlockTutorial) {
            TutorialPanel::Instance->ShowNoCutBlock();
        }
    }
    // A tutorial page closes on the level's first cut.
    if ((plan.modeTutorial || plan.noCutBlockTutorial) && SwipeSlicer::Instance != nullptr) {
        // The callback holds a Ref and not the raw pointer, because the map can be gone before the
        // first cut; in that case it does nothing and the tutorial is not marked done.
        SwipeSlicer::Instance->AddEvent([levelMap = Ref<LevelMap>(map)] {
            if (!levelMap) {
                return;
            }
            levelMap->OnFirstSlice();
            if (TutorialPanel::Instance != nullptr) {
                TutorialPanel::Instance->MarkDone();
            }
        });
    }
    if (plan.showHint) {
        map->StartHintDisplay();
    }
}

Routine GameController::ReleaseBackButtonLater() {
    co_await Wait::seconds(1.0f);
    BackButton::canPress = true;
}

void GameController::Clean() {
    if (levelGenerator) {
        levelGenerator->Clean();
    }
    if (ui) {
        // Lifts the block that OnFinished puts on the buttons while the result is up.
        ui->canPress = true;
    }
    // The collector need not be cleanable: the cast gives null for an empty reference or another
    // type, and the step is skipped.
    if (auto* cleanable = dynamic_cast<ICleanable*>(collector.Get())) {
        cleanable->Clean();
    }
    isUsingHint2 = false;
}

void GameController::Show() {
    // A slide-out still running would otherwise carry on and switch off the node that is being
    // shown.
    StopRoutine(hideRoutine_);
    // Registers with the back button only when the view was off. A view caught halfway through
    // hiding is still active and still registered, so a second entry would be one too many.
    if (!node().activeSelf()) {
        node().SetActive(true);
        BackButton::Register(*this);
    }
    StartRoutine(ShowView());
}

Routine GameController::ShowView() {
    // Back presses are ignored for the first 0.1 seconds. BackButton::canPress is not restored
    // here; that is left to the routine started in SetUp.
    canBack = false;
    BackButton::canPress = false;
    transform().SetLocalPosition({0.0f, 0.0f});
    co_await Wait::seconds(0.1f);
    canBack = true;
}

void GameController::Hide() {
    if (node().activeSelf()) {
        // Replaces a slide already under way, so two routines never move the view and release the
        // back button twice.
        StopRoutine(hideRoutine_);
        hideRoutine_ = StartRoutine(HideView());
    }
}

Routine GameController::HideView() {
    // Each frame covers 30% of the distance left to 8.5. From x = 0 that gives 2.55, 4.34, 5.58
    // and so on, passing 8 on the eighth step.
    while (transform().localPosition().x < HIDDEN_X) {
        const Vec2 at = transform().localPosition();
        transform().SetLocalPosition({at.x + (HIDE_TARGET_X - at.x) * HIDE_FACTOR, at.y});
        co_await Wait::frame();
    }
    // The last step overshoots slightly, to about 8.01 when starting from 0, so the position is
    // set to exactly 8.
    transform().SetLocalPosition({HIDDEN_X, 0.0f});
    BackButton::Release();
    node().SetActive(false);
}

// Advertisements between levels are not shown.
void GameController::CheckAd() {}

// Null without a generator or a selected map, so callers test the result before using it.
LevelMap* GameController::SelectedLevelMap() const {
    return levelGenerator ? levelGenerator->selectedLevelMap.Get() : nullptr;
}

void GameController::DoSlice() {
    if (LevelMap* map = SelectedLevelMap()) {
        map->DoSlice();
        map->SetRequirement();
    }
    // The cut is added to the player's total even when no map is selected.
    PrefInfo::AddCut();
    ArchivementPanel::Stats(0, false);
}

void GameController::StartSlice() {
    if (LevelMap* map = SelectedLevelMap()) {
        map->StartSlice();
    }
}

// Takes both real wins and skips; a skip arrives from SkipLevel with zero stars. isChecked makes
// repeated calls for the same map do nothing, so coins and stars are not given twice.
void GameController::OnFinished(LevelMap& levelMap, int totalStar, bool isSkipped) {
    if (levelMap.isChecked) {
        return;
    }
    levelMap.isChecked = true;
    const LevelData level = *selectedLevelData;
    AnnounceFeatures(level);
    AnalyticsManager::LevelPassed(level.level, level.mode);
    ArchivementPanel::Stats(2, false);
    if (Controller* controller = Controller::Required("the in-game flow")) {
        controller->HideCrown();
    }
    const Score score = ScoreLevel(levelMap, *selectedLevelData, totalStar, isSkipped);
    if (ui) {
        ui->canPress = false;
        ui->retryCount = 0;
        ui->didShowMaxSlice = false;
        // Star coins are passed apart from the other earnings. A two-star first win with 3
        // collected coins and the bonus passes 10 and 3 + 5 = 8.
        ui->ShowResult(level.level, score.coin, currentCollectedCoin + score.bonus, totalStar);
    }
}

// Each feature is announced once, guarded by its own key. The daily challenge needs exactly level
// 60, whereas the spin accepts level 10 or later, so a player already past 10 still gets it on the
// next finish.
void GameController::AnnounceFeatures(const LevelData& level) {
    const bool firstMode = level.mode == GameMode::MoveTheBox;
    if (PrefInfo::Get(PrefKeys::UNLOCK_DAILY_CHALLENGE) == 0 && firstMode && level.level == 60) {
        AchievementNotifier::Notify(LanguageManager::LookUp("available_Text"),
                                    LanguageManager::LookUp("Dailychallenge2_Text"));
        PrefInfo::Set(PrefKeys::UNLOCK_DAILY_CHALLENGE, 1);
    }
    if (PrefInfo::Get(PrefKeys::DAILY_SPIN_UNLOCK) == 0 && firstMode && level.level >= 10) {
        PrefInfo::Set(PrefKeys::DAILY_SPIN_UNLOCK, 1);
        AchievementNotifier::Notify("Awesome rewards", "Daily Spin");
    }
}

// Writes the result to the profile and works out the coins in one pass. There are three paying
// cases: a first finish, a first real win of a level that was only skipped, and a replay that
// beats the best star count.
GameController::Score GameController::ScoreLevel(const LevelMap& levelMap, const LevelData& level,
                                                 int totalStar, bool isSkipped) {
    const int L = level.level;
    const GameMode m = level.mode;
    // Read before SetTotalStar overwrites it, since the replay rules compare against the old best.
    const int best = PrefInfo::GetTotalStar(L, m);
    const bool full = totalStar == 3;
    Score score;
    if (!PrefInfo::IsThisLevelFinished(L, m)) {
        PrefInfo::SetTotalStar(L, m, totalStar);
        PrefInfo::AddStars(L, m, totalStar);
        // Raised only on a first finish, so replaying a level does not open further ones.
        PrefInfo::SetTotalUnlockedLevel(PrefInfo::GetTotalUnlockedLevel(m) + 1, m);
        PrefInfo::SetLevelStats(L, m, true, !isSkipped, isSkipped, full);
        // The next level gets fresh stats only if its first flag is not set; otherwise results it
        // already has would be wiped.
        if (level.next != nullptr && !PrefInfo::GetLevelStats(level.next->level, m)[0]) {
            PrefInfo::SetLevelStats(level.next->level, m, true, false, false, false);
        }
        PrefInfo::SetLevelFinished(L, m);
        // A skip opens the next level but brings neither coins nor gift progress.
        if (!isSkipped) {
            PrefInfo::AddGiftProgress();
            score.coin = FirstWinCoin(totalStar, m);
            // Paid only while currentTotalSlice is below totalPossibleSlice; when the two are
            // equal the bonus is 0.
            score.bonus = levelMap.currentTotalSlice < levelMap.totalPossibleSlice ? 5 : 0;
        }
        return score;
    }
    const auto stats = PrefInfo::GetLevelStats(L, m);
    // Recognises a level that was finished by skipping and not yet won. Winning it now pays the
    // full first-win coins and clears the skipped flag, so this happens once.
    const bool onlySkipped = stats[0] && !stats[1] && stats[2];
    // Skipping a level that was only skipped before earns nothing again.
    if (onlySkipped && !isSkipped) {
        score.coin = FirstWinCoin(totalStar, m);
        PrefInfo::SetLevelStats(L, m, true, true, false, full);
        PrefInfo::AddGiftProgress();
    } else if (best < totalStar) {
        // Pays only the improvement: from two stars to three gives 15 - 10 = 5, from one to three
        // gives 15 - 5 = 10.
        score.coin = ReplayWorth(totalStar) - ReplayWorth(best);
    }
    // A worse replay changes nothing. With a best of 1 and a new result of 3, the best becomes 3
    // and 2 stars are added; the other way round, the best stays 3 and 0 are added.
    PrefInfo::SetTotalStar(L, m, std::max(best, totalStar));
    PrefInfo::AddStars(L, m, std::max(0, totalStar - best));
    return score;
}

// The first matching case wins, so the order matters: demonstrations come before the mode's own
// rules, and the end of a mode before chapters and the ordinary next level.
void GameController::NextLevel() {
    if (checkNextPress) {
        return;
    }
    checkNextPress = true;
    // Keeps its own share of the record, because several branches replace selectedLevelData while
    // S still refers to the finished level.
    const LevelDataPtr finished = selectedLevelData;
    const LevelData& S = *finished;
    if (StartDemonstration(S) || EndDemonstration(S)) {
        return;
    }
    if (S.mode == GameMode::challenge) {
        FinishDailyChallenge(S);
        return;
    }
    if (S.level >= Controller::GetTotalLevel(S.mode)) {
        FinishMode(S);
        return;
    }
    if (S.mode == GameMode::MoveTheBox) {
        const GameMode nextMode = GameMode::CollectAllStar;
        Log::Current().Debug("NEXT LEVEL: " + std::string(Word(S.level == Controller::modeUnlockLevel[1])) +
                             "   " + Word(PrefInfo::GetTotalUnlockedLevel(nextMode) == 0));
        if (PrefInfo::Get(PrefKeys::RATE) == 0 && S.level == RATE_LEVEL) {
            // The rating panel opens here at most once, and only with a connection. Either way the
            // next level follows: with no panel to wait for, the wait ends after one frame.
            if (MasterControl::IsConnected() && PrefInfo::Get(PrefKeys::DID_RATE_AT_LEVEL_50) == 0 && rate) {
                PrefInfo::Set(PrefKeys::DID_RATE_AT_LEVEL_50, 1);
                rate->Active(false);
            }
            selectedLevelData = S.next;
            PrepareAfterPanel(rate ? &rate->node() : nullptr);
            return;
        }
    }
    if (OpenModeAfter(S, GameMode::MoveTheBox) || OpenModeAfter(S, GameMode::KillThemAll)) {
        return;
    }
    // Checked before the chapter end asks for coins: a level that is not there is neither bought nor played.
    if (!MissingLevelNotice::Allows(S.next)) {
        StartRoutine(Controller::WaitForObjThen(MessagePanel::Shown(), [this] { Close(); }));
        return;
    }
    if (Chapters::IsSpecialLevel(S.level)) {
        ChapterEnd(S);
        return;
    }
    PrepareAfterFlash(S.next, S.mode == GameMode::MoveTheBox ? 0.34f : 0.4f);
}

// Passing level 52 or 100 of the first mode offers a few levels of a locked mode. The offer is made once:
// the first-offer key is set when it is taken.
bool GameController::StartDemonstration(const LevelData& level) {
    if (level.mode != GameMode::MoveTheBox) {
        return false;
    }
    if (level.level == RESCUE_DEMO_LEVEL && PrefInfo::Get(PrefKeys::RESCUE_FIRST) == 0) {
        PrefInfo::Set(PrefKeys::RESCUE_FIRST, 1);
        // The value 1 marks the demonstration as running; EndDemonstration looks for it and writes
        // 2.
        PrefInfo::Set(PrefKeys::RESCUE_FREE_DEMO, 1);
        MessagePanel::Show(DialogType::Message,
                           {"SEEK FOR HELP",
                            "<size=15>These little monsters\nneed your help!</size>\nYou got "
                            "to do something!"});
        selectedLevelData = Controller::LevelRecord(GameMode::HelpStickman, 1);
        ModeOpening::OpenFirstLevel(GameMode::HelpStickman);
        PrepareAfterPanel(MessagePanel::Shown());
        return true;
    }
    if (level.level == KILL_DEMO_LEVEL && PrefInfo::Get(PrefKeys::KILL_FIRST) == 0) {
        PrefInfo::Set(PrefKeys::KILL_FIRST, 1);
        PrefInfo::Set(PrefKeys::KILL_FREE_DEMO, 1);
        MessagePanel::Show(
            DialogType::Message,
            {"WARNING",
             "<size=17>OH NO!</size>\n<size=15>Monsters are everywhere</size>\nWe need to put them down!"});
        selectedLevelData = Controller::LevelRecord(GameMode::KillThemAll, 1);
        ModeOpening::OpenFirstLevel(GameMode::KillThemAll);
        PrepareAfterPanel(MessagePanel::Shown());
        return true;
    }
    return false;
}

// Ends a running demonstration once its fifth level, or a later one, is passed, and sends the
// player back to the first mode. Returns false when no demonstration is running, so NextLevel
// carries on with its other checks.
bool GameController::EndDemonstration(const LevelData& level) {
    std::string text;
    const Pref<int32_t>* demo = nullptr;
    if (level.mode == GameMode::HelpStickman && PrefInfo::Get(PrefKeys::RESCUE_FREE_DEMO) == 1 &&
        level.level >= DEMO_LAST_FREE_LEVEL) {
        demo = &PrefKeys::RESCUE_FREE_DEMO;
        text = "<color=#31CB4D>RESCUE</color> MODE will be unlocked\nat level " +
               std::to_string(Controller::modeUnlockLevel[4]) +
               "\n<size=16><color=#A925DE>Kill Them All</color></size>\nKeep playing to unlock";
    } else if (level.mode == GameMode::KillThemAll && PrefInfo::Get(PrefKeys::KILL_FREE_DEMO) == 1 &&
               level.level >= DEMO_LAST_FREE_LEVEL) {
        demo = &PrefKeys::KILL_FREE_DEMO;
        text = "<color=#A925DE>KILL THEM ALL</color> MODE will be unlocked\nat level " +
               std::to_string(Controller::modeUnlockLevel[3]) +
               "\n<size=16><color=#4AAFE3>ROOKIE</color></size>\nKeep playing to unlock";
    } else {
        return false;
    }
    // With 2 stored, passing the fifth level again no longer matches and play goes on normally in
    // that mode.
    PrefInfo::Set(*demo, 2);
    MessagePanel::Show(DialogType::Message, {"NEW MODE", text});
    PrefInfo::Set(PrefKeys::DEFAULT_MODE, ToInt(GameMode::MoveTheBox));
    // Resumes at the highest unlocked level. If level 52 was the newest when its demonstration
    // began, finishing it had already raised the count, so play resumes at 53.
    selectedLevelData =
        Controller::LevelRecord(GameMode::MoveTheBox, PrefInfo::GetTotalUnlockedLevel(GameMode::MoveTheBox));
    PrepareAfterPanel(MessagePanel::Shown());
    return true;
}

void GameController::FinishDailyChallenge(const LevelData& level) {
    EffectManager::Fireworks();
    if (level.level < LAST_DAILY_LEVEL) {
        MessagePanel::Show(DialogType::ConratMessage,
                           {LanguageManager::LookUp("Daily_Finish_Level_Congrat"),
                            LanguageManager::LookUp("Daily_Finish_Level_Congrat2")});
        selectedLevelData = level.next;
        // The next day's level opens now: leaving for the menu forgets the selected level.
        DailyChallengeManager::Unlock(level.next);
        StartRoutine(Controller::WaitForObjThen(MessagePanel::Shown(), [this] { Close(); }));
        return;
    }
    // After day 30 there is no following level to open, so null is passed.
    DailyChallengeManager::Unlock(nullptr);
    MessagePanel::Show(DialogType::ConratMessage);
    // The second message opens only once the first has closed, and Close follows at once without
    // waiting for it.
    StartRoutine(Controller::WaitForObjThen(MessagePanel::Shown(), [this] {
        MessagePanel::Show(DialogType::ComingSoonMessage);
        Close();
    }));
}

void GameController::FinishMode(const LevelData& level) {
    Log::Current().Debug("CHOICE HET: " + std::to_string(level.level));
    MessagePanel::Show(DialogType::ConratMessage);
    EffectManager::Fireworks();
    // The callback reads the mode from selectedLevelData, so the finished level must stay selected
    // until the message closes.
    StartRoutine(Controller::WaitForObjThen(MessagePanel::Shown(), [this] { ShowComingSoonMessage(); }));
}

// Level 127 of the first mode opens KillThemAll, level 40 of KillThemAll opens HelpStickman.
bool GameController::OpenModeAfter(const LevelData& level, GameMode mode) {
    const bool fromFirstMode = mode == GameMode::MoveTheBox;
    const GameMode target = fromFirstMode ? GameMode::KillThemAll : GameMode::HelpStickman;
    // The unlock table is indexed by the mode to be opened, not by the one just played. If that
    // mode is already open the result is false, and a replay of the level simply leads to the next
    // one.
    if (level.mode != mode ||
        level.level != Controller::modeUnlockLevel[static_cast<size_t>(ToInt(target))] ||
        IsModeOpen(target)) {
        return false;
    }
    // Selects the next level of the mode just played, not the first level of the new mode.
    selectedLevelData = level.next;
    OpenMode(target);
    return true;
}

void GameController::OpenMode(GameMode mode) {
    PrefInfo::SetModeUnlock(mode);
    SoundManager::Play(SFX::unlock, 0.5f);
    // Runs before the count is read below, so the panel is given the number of levels with the
    // first one already open.
    ModeOpening::OpenFirstLevel(mode);
    PrepareAfterPanel(ModeUnlockedPanel::Open(mode, PrefInfo::GetTotalUnlockedLevel(mode)));
}

void GameController::ChapterEnd(const LevelData& level) {
    const int chapter = Chapters::OpenFlagAfterSpecialLevel(level.level);
    // A chapter opened earlier costs nothing more; play goes straight on.
    if (PrefInfo::GetChapterUnlock(chapter, level.mode)) {
        PrepareAfterFlash(level.next, 0.25f);
        return;
    }
    // Prefers the prices set on the controller and falls back to the current ones when there is no
    // controller or it has none.
    const PriceData& prices = Controller::Instance != nullptr && Controller::Instance->priceData != nullptr
                                  ? *Controller::Instance->priceData
                                  : PriceData::Current();
    const int price = prices.GetPrice(chapter, level.mode);
    // "Next" past a closed chapter buys it when the coins are there; otherwise the confirmation says how
    // many are missing.
    if (CoinManager::Coins() >= price) {
        CoinManager::Spend(price);
        OnPurchased();
        return;
    }
    // Without the confirmation panel no answer could come, so this counts as a refusal and returns
    // to the menu.
    if (ConfirmPurchasePanel2::Instance == nullptr) {
        Log::Current().Error("No purchase confirmation to open chapter " + std::to_string(chapter));
        OnCancelled();
        return;
    }
    ConfirmPurchasePanel2::Instance->Show(*this, LanguageManager::LookUp("Confirm_Unlock_Chapter_Text"),
                                          price);
}

// Takes no coins itself; ChapterEnd spends them before calling it. The chapter is worked out again
// from selectedLevelData, which must therefore still be the chapter's last level.
void GameController::OnPurchased() {
    const LevelData& level = *selectedLevelData;
    PrefInfo::SetChapterUnlock(Chapters::OpenFlagAfterSpecialLevel(level.level), level.mode);
    SoundManager::Play(SFX::nextLevel, 1.0f);
    Flash::Flashing();
    StartRoutine(WaitForPrepareGame(level.next, NEXT_LEVEL_DELAY));
}

void GameController::OnCancelled() {
    Close();
}

// Modes are ordered by number: finishing one up to KillThemAll opens the mode numbered one higher,
// while later ones only show the message.
void GameController::ShowComingSoonMessage() {
    const GameMode mode = selectedLevelData->mode;
    if (ToInt(mode) > ToInt(GameMode::KillThemAll)) {
        MessagePanel::Show(DialogType::ComingSoonMessage);
        return;
    }
    OpenMode(static_cast<GameMode>(ToInt(mode) + 1));
}

void GameController::PrepareAfterFlash(LevelDataPtr levelData, float volume) {
    SoundManager::Play(SFX::nextLevel, volume);
    Flash::Flashing();
    StartRoutine(WaitForPrepareGame(std::move(levelData), NEXT_LEVEL_DELAY));
}

void GameController::PrepareAfterPanel(Node* panel) {
    StartRoutine(WaitForObjThenPrepareGame(panel));
}

// Takes the record by value so that it stays alive across the delay. The controller is looked up
// again afterwards, because it may have gone in the meantime; then no level is prepared.
Routine GameController::WaitForPrepareGame(LevelDataPtr levelData, float delay) {
    isInGame = false;
    if (Controller* controller = Controller::Required("the in-game flow")) {
        controller->CheckAd(levelData);
    }
    co_await Wait::seconds(delay);
    EffectManager::StopFireworks();
    if (Controller* controller = Controller::Required("the in-game flow")) {
        controller->PrepareGame(levelData);
    }
}

Routine GameController::WaitForObjThenPrepareGame(Ref<Node> obj) {
    co_await Wait::frame();
    // A null, destroyed or already closed panel ends the wait, so callers may pass null.
    while (obj && obj->activeSelf()) {
        co_await Wait::frame();
    }
    BackButton::canPress = false;
    SoundManager::Play(SFX::nextLevel, 0.25f);
    Flash::Flashing();
    co_await WaitForPrepareGame(selectedLevelData, NEXT_LEVEL_DELAY);
}

// Once countHint has run down, the first press offers help in place of a restart. didShowStuck and
// the huge new count make the following press restart the level.
void GameController::Retry() {
    isUsingHint2 = false;
    if (countHint <= 0 && !didShowStuck) {
        didShowStuck = true;
        countHint = 1'000'000;
        HintManager::Stuck();
        return;
    }
    Flash::Transition();
    SoundManager::Play(SFX::restart, 0.3f);
    StartRoutine(WaitForPrepareGame(selectedLevelData, RETRY_DELAY));
}

void GameController::Rewind() {
    const LevelMap* map = SelectedLevelMap();
    if (map == nullptr || !map->CanReverse()) {
        return;
    }
    Flash::Transition();
    SoundManager::Play(SFX::rewind, 0.45f);
    // The step back comes 0.2 seconds after the transition starts, and RewindLater fetches the map
    // anew because it can change in that time.
    StartRoutine(RewindLater());
}

Routine GameController::RewindLater() {
    co_await Wait::seconds(0.2f);
    if (LevelMap* map = SelectedLevelMap()) {
        map->ReverseStep();
    }
}

// Goes through the normal finish with zero stars, so the next level opens without a reward.
void GameController::SkipLevel() {
    if (LevelMap* map = SelectedLevelMap(); isLevelAvailable && map != nullptr) {
        OnFinished(*map, 0, true);
    }
}

void GameController::OnBack() {
    if (canBack) {
        Back();
    }
}

bool GameController::IsLevelPlayable(const LevelData& level) {
    return levelGenerator && levelGenerator->IsPlayable(level);
}

void GameController::Back() {
    Leave(false);
}

// For leaving without a back press, such as after a daily level or a refused purchase. Unlike
// Back, it pops the back button's entry itself.
void GameController::Close() {
    BackButton::Pop();
    Leave(true);
}

void GameController::Leave(bool closing) {
    countHint = Random::Current().Range(6, 9);
    // Has to be read before the selection is replaced below.
    const bool leftDailyLevel =
        selectedLevelData != nullptr && selectedLevelData->mode == GameMode::challenge;
    // A level 0 record takes the place of the old one, so the pointer is not null in the menu.
    selectedLevelData = std::make_shared<LevelData>(0, GameMode::MoveTheBox);
    // Read before it is set, so the very first return to the menu can be told apart from later
    // ones.
    const bool triedBefore = PrefInfo::Get(PrefKeys::FIRST_TRY);
    PrefInfo::Set(PrefKeys::FIRST_TRY, true);
    if (Controller* controller = Controller::Required("the in-game flow")) {
        // True only on a later return that is not a close from a daily level. Closing after a
        // daily win gives false, while backing out of the same level gives true if the player had
        // left a level before.
        controller->PrepareMenu(triedBefore && !(closing && leftDailyLevel));
    }
    SoundManager::Play(SFX::backhome, 0.4f);
}
