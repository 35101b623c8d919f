/*
 * Resets the in-level panel for each level, redraws it as cuts and goals change, and passes button
 * presses on to the game flow. SetUp copies the level first; later UpdateTarget calls draw the
 * title, cut count and goal from the map in play or, without one, from that copy. Retry, home,
 * hint and skip presses count only while canPress is true; opening the hint or skip panel clears
 * it until OnPopUpClosed. ShowResult also clears it, waits, then hides this panel before the
 * result panel opens. Slides, pulses and waits are routines that advance frame by frame, and those
 * that may need replacing keep their id.
 */
#include "hud/game_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "audio_fx/camera_shake.h"
#include "base/dialog_type.h"
#include "base/game_tables.h"
#include "base/goal_icon.h"
#include "base/i_game_flow.h"
#include "base/theme_table.h"
#include "content/game_sprites.h"
#include "economy/coin_manager.h"
#include "hud/hint_manager.h"
#include "hud/hint_panel.h"
#include "hud/hint_panel_stuck.h"
#include "hud/result_panel.h"
#include "hud/skip_panel.h"
#include "interface/message_panel.h"
#include "level/level_map.h"
#include "level/objects/slice_line.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "platform/anim/animator.h"
#include "platform/engine/game.h"
#include "platform/log/log.h"
#include "platform/sdk/vibration.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"
#include "services/tutorial_panel.h"

namespace {

// Goal kinds double as child positions under modeTargetInfoContent, so these values and the order
// of those children must change together.
constexpr int MOVE_KIND = 0;
constexpr int DESTROY_KIND = 2;
constexpr int KIND_COUNT = 5;
constexpr Color EMPTY_BADGE{0.15f, 0.15f, 0.15f, 1.0f};
constexpr float SHAKE_POWER = 0.1f;
constexpr float SHAKE_TIME = 0.05f;
constexpr float REVEAL_FACTOR = 0.3f;
// The reveal aims above full size and stops just short of that aim, because each step covers only
// a fraction of the remaining distance and would take ever longer to arrive.
constexpr float REVEAL_OVERSHOOT = 1.1f;
constexpr float REVEAL_TOP = 1.095f;
constexpr float REVEAL_SETTLED = 1.02f;
// Both slide targets lie 50 units past the real end point, so the easing crosses that point at
// some speed instead of creeping towards it; the routine then snaps to the exact position.
constexpr float SLIDE_IN_TARGET_X = -50.0f;
constexpr float SLIDE_OUT_TARGET_X = 550.0f;
constexpr float PULSE_STEP = static_cast<float>(std::numbers::pi / 6.0);
constexpr float PULSE_DIVISOR = 50.0f;

// The one-time pointers: the level that shows each and the key that remembers it was shown.
struct OnePointer {
    int level;
    const Pref<int32_t>& key;
};
constexpr OnePointer RETRY_POINTER{3, PrefKeys::TUT_RETRY};
constexpr OnePointer HINT_POINTER{5, PrefKeys::TUT_HINT};
constexpr OnePointer SKIP_POINTER{7, PrefKeys::TUT_SKIP};
constexpr OnePointer SHOP_POINTER{23, PrefKeys::TUT_SHOP};

// Without a running game this gives 0, so a countdown fed by it stands still.
float FrameTime() {
    return Game::Current() != nullptr ? Game::Current()->clock().deltaTime() : 0.0f;
}

void SetShown(Node* node, bool shown) {
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void SetShown(const Ref<Node>& node, bool shown) {
    SetShown(node.Get(), shown);
}

// Null when there is no flow or the flow has no map selected; callers have to cope with both.
LevelMap* MapInPlay() {
    return IGameFlow::Instance != nullptr ? IGameFlow::Instance->SelectedLevelMap() : nullptr;
}

Vec2 Towards(Vec2 from, Vec2 to, float factor) {
    return from + (to - from) * factor;
}

}  // namespace

void GameUI::Awake() {
    SingletonComponent::Awake();
    ITargetDisplay::Register(this);
}

void GameUI::OnDestroy() {
    SingletonComponent::OnDestroy();
    ITargetDisplay::Unregister(this);
}

// The order matters: levelData must hold the new level before UpdateHintAndSkipInfo, which takes
// the badge colour from its mode.
void GameUI::SetUp(const LevelData& level) {
    // The goal pictures are collected once; doing it again for the next level would append the
    // same children twice and break the match between index and kind.
    if (!isInit && modeTargetInfoContent) {
        isInit = true;
        for (size_t i = 0; i < modeTargetInfoContent->childCount(); ++i) {
            modeTargetInfoText.emplace_back(modeTargetInfoContent->GetChild(i));
        }
    }
    Active();
    // The animator drives the row's position, so it is off while the row is put back. It comes on
    // again at once if the rewind button is already unlocked, otherwise only when
    // RevealRewindButton ends.
    SetAnimatorEnabled(false);
    if (auto* row = buttonHolder ? buttonHolder->GetComponent<RectTransform>() : nullptr) {
        row->anchoredPosition = BUTTON_ROW_POSITION;
    }
    if (PrefInfo::Get(PrefKeys::REWIND_TUTORIAL) != 0) {
        ShowRewindButton(true);
        SetAnimatorEnabled(true);
    } else {
        ShowRewindButton(false);
        // Only this exact level introduces the button. The key is written as soon as the lesson
        // starts, so the next SetUp takes the branch above and shows the button without the
        // reveal.
        if (level.level == REWIND_TUTORIAL_LEVEL) {
            if (TutorialPanel::Instance != nullptr) {
                TutorialPanel::Instance->SetUpRewindTut();
            }
            PrefInfo::Set(PrefKeys::REWIND_TUTORIAL, 1);
            StartRoutine(RevealRewindButton());
        }
    }
    if (SliceLine* line = Line()) {
        line->SetEffect(PrefInfo::GetEffectId());
    }
    // A private copy, so the title and badges do not depend on how long the caller keeps its
    // level.
    levelData = std::make_shared<LevelData>(level);
    // Pictures and goal text stay hidden until the first UpdateTarget picks a kind, and go back to
    // full size in case a PopUp left them part way.
    for (const Ref<Node>& kind : modeTargetInfoText) {
        if (kind) {
            kind->SetActive(false);
            kind->transform().SetLocalScale({1.0f, 1.0f});
        }
    }
    if (goalLineText) {
        goalLineText->node().SetActive(false);
        goalLineText->node().transform().SetLocalScale({1.0f, 1.0f});
    }
    const bool helpOffered = level.mode != GameMode::challenge;
    SetShown(hintBtn, helpOffered);
    SetShown(skipBtn, helpOffered);
    UpdateHintAndSkipInfo();
    // SlideOut leaves the panel at HIDDEN_X, so it is brought back on screen here.
    transform().SetLocalPosition({0.0f, 0.0f});
    ShowRetryHand(level.level);
    ShowOnePointer(level.level);
}

void GameUI::SetAnimatorEnabled(bool enabled) {
    if (auto* animator = buttonHolder ? buttonHolder->GetComponent<Animator>() : nullptr) {
        animator->SetEnabled(enabled);
    }
}

SliceLine* GameUI::Line() const {
    return sliceLine ? sliceLine.Get() : SliceLine::Instance;
}

// Found by position: adding or reordering slots in front of it in the button row makes this return
// another button.
Node* GameUI::RewindButton() const {
    return buttonHolder ? buttonHolder->GetChild(2) : nullptr;
}

void GameUI::ShowRewindButton(bool shown) {
    if (Node* rewind = RewindButton()) {
        rewind->SetActive(shown);
    }
}

void GameUI::ShowRetryHand(int level) {
    // The match is exact, so the hand appears for one attempt only: on level 50 after the 5th
    // retry, on level 51 after the 8th, and it is gone again one retry later.
    const int due = level <= LAST_EARLY_LEVEL ? EARLY_RETRIES_FOR_HAND : LATE_RETRIES_FOR_HAND;
    SetShown(handHintObj, retryCount == due);
}

void GameUI::ShowOnePointer(int level) {
    const std::pair<const OnePointer&, const Ref<Node>&> pointers[] = {
        {RETRY_POINTER, tutRetry}, {HINT_POINTER, tutHint}, {SKIP_POINTER, tutSkip}, {SHOP_POINTER, tutShop}};
    // All pointers are hidden first, since one shown on the previous level may still be up.
    for (const auto& [pointer, node] : pointers) {
        SetShown(node, false);
    }
    for (const auto& [pointer, node] : pointers) {
        if (level == pointer.level && PrefInfo::Get(pointer.key) == 0) {
            SetShown(node, true);
            // Remembered when shown, not when the button is pressed, so replaying the level does
            // not bring the pointer back.
            PrefInfo::Set(pointer.key, 1);
            return;
        }
    }
}

// The map's own answer wins. Without a map the level's mode serves as the kind, and a mode of 5 or
// more, which has no picture, falls back to kind 0.
int GameUI::ModeIndex() const {
    if (const LevelMap* map = MapInPlay()) {
        return map->GetModeIndex();
    }
    const int mode = levelData != nullptr ? ToInt(levelData->mode) : 0;
    return mode < KIND_COUNT ? mode : 0;
}

// The mode argument is ignored; the kind comes from ModeIndex and the title from levelData. A cut
// count under a limit is drawn in red through a colour tag.
void GameUI::UpdateTarget(int currentSlice, int maxSlice, int currentTarget, int target, BlockType type,
                          bool sliceLimit, GameMode) {
    const int k = ModeIndex();
    ShowTitle(k);
    const GameMode shownMode = levelData != nullptr ? levelData->mode : GameMode::MoveTheBox;
    Log::Current().Debug("UPDATE TARGET:" + std::to_string(k) + " " + std::string(ToString(shownMode)));
    if (totalSliceText) {
        const std::string count = std::to_string(currentSlice) + "/" + std::to_string(maxSlice);
        totalSliceText->text = sliceLimit ? "<color=#FF5151>" + count + "</color>" : count;
    }
    ShowGoal(k, currentTarget, target, type);
}

void GameUI::Update() {
    // The value -1 means no title has been written yet, so there is nothing to translate.
    if (titleLanguage_ != -1 && titleLanguage_ != PrefInfo::GetLanguage()) {
        ShowTitle(ModeIndex());
    }
}

void GameUI::ShowTitle(int kind) {
    // Stored before the check for a missing label; otherwise Update would call this again on every
    // frame after a language change.
    titleLanguage_ = PrefInfo::GetLanguage();
    if (!currentLevelText) {
        return;
    }
    const LevelData shown = levelData != nullptr ? *levelData : LevelData(0, GameMode::MoveTheBox);
    // The colour follows the goal kind while the name below follows the level's mode, and the two
    // can differ.
    const Color color = ThemeTable::Current().ModeColor(static_cast<GameMode>(kind));
    const char* format =
        shown.mode == GameMode::challenge ? "GameUI_ModeName_Daily" : "GameUI_ModeName_Level";
    currentLevelText->text =
        FormatText(LanguageManager::LookUp(format),
                   {GameTables::HexConverter(color.r, color.g, color.b, 1.0f),
                    LanguageManager::LookUp("Mode_Name_" + std::string(ToString(shown.mode))),
                    std::to_string(shown.level)});
}

void GameUI::ShowGoal(int kind, int currentTarget, int target, BlockType type) {
    for (size_t i = 0; i < modeTargetInfoText.size(); ++i) {
        SetShown(modeTargetInfoText[i], static_cast<int>(i) == kind);
    }
    // A kind beyond the list leaves this empty, and then only the goal text is drawn and pulsed.
    currentTargetText = static_cast<size_t>(kind) < modeTargetInfoText.size()
                            ? modeTargetInfoText[static_cast<size_t>(kind)]
                            : Ref<Node>();
    if (goalLineText) {
        goalLineText->node().SetActive(true);
        // Destroy goals count down what is left, the others count up: with a target of 80 and 30
        // reached, destroy shows "50%" and another kind "30/80".
        goalLineText->text = kind == DESTROY_KIND
                                 ? std::to_string(target - currentTarget) + "%"
                                 : std::to_string(currentTarget) + "/" + std::to_string(target);
    }
    if (!currentTargetText) {
        return;
    }
    if (kind == DESTROY_KIND) {
        // Default names no particular shape colour, so theme entry 3 is used for it.
        const int t = type == BlockType::Default ? 3 : static_cast<int>(type);
        if (Node* shape = currentTargetText->GetChild(0)) {
            if (auto* image = shape->GetComponent<UIImage>()) {
                image->color = GameTables::GetThemeColor(t);
            }
        }
    } else if (kind == MOVE_KIND && levelData != nullptr) {
        Node* iconNode = currentTargetText->GetChild(1);
        auto* icon = iconNode != nullptr ? iconNode->GetComponent<UIImage>() : nullptr;
        const int index = GoalIcon::Of(levelData->level);
        // A level without an icon of its own keeps the sprite already in place.
        if (icon != nullptr && index != GoalIcon::NONE) {
            icon->sprite = std::string(Sprites::GOAL_ICONS[static_cast<size_t>(index)]);
        }
    }
}

void GameUI::UpdateHintAndSkipInfo() {
    // SetBadge writes a number only when the count is above zero, so the zero has to be written
    // here first or the last count would stay in the text.
    if (hintButtonText) {
        hintButtonText->text = "0";
    }
    if (skipButtonText) {
        skipButtonText->text = "0";
    }
    SetBadge(PrefInfo::GetTotalHint(), hintAmountPanel.Get(), hintButtonText.Get(), amountHintImage.Get());
    SetBadge(PrefInfo::GetTotalSkip(), skipAmountPanel.Get(), skipButtonText.Get(), amountSkipImage.Get());
}

void GameUI::SetBadge(int count, Node* badge, Text* countText, UIImage* image) {
    const bool has = count > 0;
    if (badge != nullptr) {
        badge->SetActive(has);
    }
    if (has && countText != nullptr) {
        countText->text = std::to_string(count);
    }
    if (image != nullptr) {
        // An empty stock, or a badge drawn before any level is set up, gets the dark colour.
        image->color =
            has && levelData != nullptr ? ThemeTable::Current().ModeColor(levelData->mode) : EMPTY_BADGE;
    }
}

void GameUI::PopUpTarget() {
    if (goalLineText) {
        StartRoutine(PopUp());
    }
}

// The goal text and its picture swell and settle together.
Routine GameUI::PopUp() {
    const auto setScale = [this](Vec2 scale) {
        for (Node* part : {goalLineText ? &goalLineText->node() : nullptr, currentTargetText.Get()}) {
            if (part != nullptr) {
                part->transform().SetLocalScale(scale);
            }
        }
    };
    // Starts from the current scale, so a pulse begun during another does not jump. From 1, twelve
    // steps of a sine wave swell it to about 1.07 and back.
    Vec2 scale = goalLineText->node().transform().localScale();
    for (float a = 0.0f; a < 2.0f * static_cast<float>(std::numbers::pi); a += PULSE_STEP) {
        scale = scale + Vec2{1.0f, 1.0f} * (std::sin(a) / PULSE_DIVISOR);
        setScale(scale);
        co_await Wait::frame();
    }
    // Removes any rounding or leftover from an overlapping pulse, so sizes do not drift over many
    // goals.
    setScale({1.0f, 1.0f});
}

void GameUI::MaxWarning() {
    if (SliceLine* line = Line()) {
        line->SetActiveLine(false, false);
    }
    if (CameraShake::Instance != nullptr) {
        CameraShake::Instance->Shake(SHAKE_POWER, SHAKE_TIME);
    }
    Vibration::Vibrate(MAX_WARNING_VIBRATION_MS);
}

void GameUI::UpdatePointer(Vec2 start, Vec2 end) {
    if (SliceLine* line = Line()) {
        line->UpdatePointer(start, end);
    }
}

void GameUI::Retry() {
    if (!canPress) {
        return;
    }
    // Counted before the flow is told, so a SetUp that follows from this retry already sees the
    // new total in ShowRetryHand.
    ++retryCount;
    if (IGameFlow* flow = IGameFlow::Required("the heads-up panel")) {
        flow->Retry();
    }
}

void GameUI::Back() {
    if (!canPress) {
        return;
    }
    retryCount = 0;
    if (IGameFlow* flow = IGameFlow::Required("the heads-up panel")) {
        flow->Close();
    }
}

void GameUI::ShowHintPanel() {
    if (!canPress) {
        return;
    }
    // Blocks further presses while the panel is open; OnPopUpClosed lifts the block.
    canPress = false;
    // A level without hint cuts has nothing to offer, whatever the flag says from the level before.
    const LevelMap* map = MapInPlay();
    const bool hasHint = map != nullptr && map->GetHintCount() > 0;
    HintPanel* panel = hintPanel ? hintPanel.Get() : HintPanel::Instance;
    if (canUseHint && hasHint && panel != nullptr) {
        panel->Active();
        return;
    }
    // No hint panel opened, so no closing call can be relied on to give presses back; they are
    // restored before the message appears.
    canPress = true;
    MessagePanel::Show(DialogType::Message,
                       {LanguageManager::LookUp("Warning_Text"), LanguageManager::LookUp("NoHint_Text")});
}

void GameUI::ShowSkipPanel() {
    if (!canPress) {
        return;
    }
    SkipPanel* panel = skipPanel ? skipPanel.Get() : SkipPanel::Instance;
    if (panel == nullptr) {
        Log::Current().Error("No skip panel to open");
        return;
    }
    // Set only once a panel is known to exist, so a missing one does not leave the buttons dead.
    canPress = false;
    panel->Active();
}

void GameUI::Hint() {
    Log::Current().Debug("USE HINT");
    // The badges are redrawn only when HintManager reports that the hint was used.
    if (HintManager::Instance != nullptr && HintManager::Instance->UseHint(MapInPlay())) {
        UpdateHintAndSkipInfo();
    }
}

void GameUI::Skip() {
    if (HintManager::Instance != nullptr && HintManager::Instance->UseSkip(MapInPlay())) {
        UpdateHintAndSkipInfo();
    }
}

// Opens whatever canPress says and leaves it unchanged, unlike the hint and skip panels.
void GameUI::HintStuck() {
    HintPanel_Stuck* panel = hintPanel_Stuck ? hintPanel_Stuck.Get() : HintPanel_Stuck::Instance;
    if (panel == nullptr) {
        Log::Current().Error("No stuck panel to open");
        return;
    }
    panel->Active();
}

void GameUI::OnPopUpClosed() {
    // A pop-up closed during the wait after a win must not revive the buttons, or the player could
    // retry a level that is already won.
    if (!IsWaitingForResult()) {
        canPress = true;
    }
}

void GameUI::Show() {
    Active();
    // Show and Hide share one routine id; stopping the earlier slide keeps two of them from
    // pulling the panel opposite ways.
    StopRoutine(slideRoutine_);
    slideRoutine_ = StartRoutine(SlideIn());
}

Routine GameUI::SlideIn() {
    transform().SetLocalPosition({HIDDEN_X, 0.0f});
    // From 500 the steps run 335, 219.5, 138.7, 82.1, 42.4, 14.7 and then below 0, so the slide
    // takes seven frames whatever their length.
    while (transform().localPosition().x > 0.0f) {
        transform().SetLocalPosition(
            Towards(transform().localPosition(), {SLIDE_IN_TARGET_X, 0.0f}, SLIDE_FACTOR));
        co_await Wait::frame();
    }
    transform().SetLocalPosition({0.0f, 0.0f});
}

void GameUI::Hide() {
    if (!node().activeSelf()) {
        return;
    }
    StopRoutine(slideRoutine_);
    slideRoutine_ = StartRoutine(SlideOut());
}

Routine GameUI::SlideOut() {
    while (transform().localPosition().x < HIDDEN_X) {
        transform().SetLocalPosition(
            Towards(transform().localPosition(), {SLIDE_OUT_TARGET_X, 0.0f}, SLIDE_FACTOR));
        co_await Wait::frame();
    }
    transform().SetLocalPosition({HIDDEN_X, 0.0f});
    // Switched off only after the slide has ended, as the panel must stay visible while it moves.
    Deactive();
}

void GameUI::Deactive() {
    node().SetActive(false);
    retryCount = 0;
    // Without this, IsWaitingForResult could stay true on a hidden panel and OnPopUpClosed would
    // keep presses blocked.
    resultRoutine_ = 0;
}

Routine GameUI::RevealRewindButton() {
    // The button waits for the tutorial to close; SetUp therefore opens the tutorial before it
    // starts this routine.
    while (TutorialPanel::Instance != nullptr && TutorialPanel::Instance->IsShown()) {
        co_await Wait::frame();
    }
    Node* rewind = RewindButton();
    if (rewind == nullptr) {
        co_return;
    }
    rewind->SetActive(true);
    Vec2 scale{0.0f, 0.0f};
    rewind->transform().SetLocalScale(scale);
    // Grows from 0 to just under 1.1 in about sixteen frames, then shrinks to 1.02 or less in
    // about five before snapping to 1.
    while (scale.x < REVEAL_TOP) {
        scale = Towards(scale, {REVEAL_OVERSHOOT, REVEAL_OVERSHOOT}, REVEAL_FACTOR);
        rewind->transform().SetLocalScale(scale);
        co_await Wait::frame();
    }
    while (scale.x > REVEAL_SETTLED) {
        scale = Towards(scale, {1.0f, 1.0f}, REVEAL_FACTOR);
        rewind->transform().SetLocalScale(scale);
        co_await Wait::frame();
    }
    rewind->transform().SetLocalScale({1.0f, 1.0f});
    SetAnimatorEnabled(true);
}

void GameUI::ShowResult(int level, int coin, int bonus, int totalStar) {
    canPress = false;
    retryCount = 0;
    didShowMaxSlice = false;
    // A second call replaces the pending wait, so one win cannot open the result twice.
    StopRoutine(resultRoutine_);
    resultRoutine_ = StartRoutine(WaitShowResult(level, coin, bonus, totalStar));
}

Routine GameUI::WaitShowResult(int level, int coin, int bonus, int totalStar) {
    float timer = RESULT_WAIT;
    while (timer > 0.0f) {
        co_await Wait::frame();
        // The flag is read once a frame and consumed here, so it cancels a single wait. A
        // cancelled wait leaves this panel up and opens no result.
        if (stopWaiting) {
            stopWaiting = false;
            resultRoutine_ = 0;
            co_return;
        }
        timer -= FrameTime();
    }
    resultRoutine_ = 0;
    ResultPanel* panel = result ? result.Get() : ResultPanel::Instance;
    Deactive();
    if (panel == nullptr) {
        // The win still pays, even with nothing to show it.
        Log::Current().Error("No result panel to show level " + std::to_string(level) + "'s result");
        CoinManager::Add(coin + bonus);
        co_return;
    }
    panel->Active();
    panel->SetUp(level, coin, bonus, totalStar);
}

void GameUI::StopWaitForResult() {
    // Switched off, no wait is pending, and a flag left set would cancel the next one.
    if (!node().activeInHierarchy()) {
        return;
    }
    stopWaiting = true;
    StartRoutine(ClearStopWaiting());
}

// The flag stays up for a tenth of a second, about six frames at 60 a second, which gives a
// pending wait time to notice it; after that it can no longer cancel a later one.
Routine GameUI::ClearStopWaiting() {
    co_await Wait::seconds(STOP_WAIT_HOLD);
    stopWaiting = false;
}
