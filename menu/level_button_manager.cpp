/*
 * Drives the level list of one mode: a fixed pool of buttons and chapter locks is rebound to
 * whichever mode card is chosen. SetUp runs Init once, binds the pool, sets currentMode and
 * repaints the progress bar, and SwitchMode goes through it too. Update then keeps chapters near
 * the window shown and fades buttons at its top, while routines handle scrolling, the pop-in and
 * the bar. Presses end in OnSelected, which hands the level to the app controller or opens a
 * dialog; a chapter purchase returns through OnPurchased, with tempLevelData carrying the level
 * between the two.
 */
#include "menu/level_button_manager.h"

#include "interface/interface_kit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "audio_fx/sound_manager.h"
#include "base/chapters.h"
#include "base/game_tables.h"
#include "base/i_app_controller.h"
#include "base/theme_table.h"
#include "economy/confirm_purchase_panel2.h"
#include "interface/interface_look.h"
#include "interface/message_panel.h"
#include "interface/missing_level_notice.h"
#include "localisation/format_text.h"
#include "localisation/language_manager.h"
#include "menu/back_ground_manager.h"
#include "menu/level_button.h"
#include "menu/level_mode_header.h"
#include "menu/lock_panel.h"
#include "menu/mode_button.h"
#include "menu/mode_button_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/lerp.h"
#include "platform/engine/game.h"
#include "platform/input/pointer.h"
#include "platform/log/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/panel_animations.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "profile/pref_info.h"

namespace {

constexpr int LEVELS_PER_CHAPTER = Chapters::LEVELS_PER_CHAPTER;
// A mode whose card is still locked lets this many levels be played while its free demonstration runs.
constexpr int FREE_DEMO_LEVELS = 5;
// Each frame covers this share of the remaining scale, so after n frames the scale is 1 - 0.7^n
// and passes POP_DONE on the tenth.
constexpr float POP_FACTOR = 0.3f;
constexpr float POP_DONE = 0.97f;
constexpr float SCROLL_FACTOR = 0.3f;
constexpr float SCROLL_DONE = 1.0f;
constexpr float FILL_EMPTY_SECONDS = 0.2f;
constexpr float FILL_EMPTY_FACTOR = 0.15f;
constexpr float FILL_RATE = 0.2f;
constexpr float FILL_RATE_FACTOR = 0.05f;
// A fill this close to its target has arrived; easing towards it would otherwise never quite get there.
constexpr float FILL_DONE = 0.01f;
constexpr float LABEL_RIM_DARKER = 0.35f;

float RealTime() {
    Game* game = Game::Current();
    return game != nullptr ? static_cast<float>(game->clock().realtimeSinceStartup()) : 0.0f;
}

bool IsPressing() {
    const Pointer* pointer = Pointer::Current();
    return pointer != nullptr && pointer->held();
}

bool IsFreeDemo(GameMode mode) {
    return (mode == GameMode::HelpStickman && PrefInfo::Get(PrefKeys::RESCUE_FREE_DEMO) == 1) ||
           (mode == GameMode::KillThemAll && PrefInfo::Get(PrefKeys::KILL_FREE_DEMO) == 1);
}

}  // namespace

void LevelButtonManager::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    if (header) {
        header->Init();
    }
    Node& holder = levelButtonHolder->node();
    // Each child of the holder is taken as one chapter, so its index there becomes the chapter
    // number, and the buttons' order across them becomes the level order.
    for (size_t i = 0; i < holder.childCount(); ++i) {
        Node* container = holder.GetChild(i);
        chapterList.emplace_back(container);
        std::vector<Ref<LevelButton>>& chapter = chapters.emplace_back();
        for (size_t j = 0; j < container->childCount(); ++j) {
            Node* child = container->GetChild(j);
            if (auto* button = child->GetComponent<LevelButton>()) {
                buttons.emplace_back(button);
                chapter.emplace_back(button);
            } else if (auto* panel = child->GetComponent<LockPanel>()) {
                lockPanels.emplace_back(panel);
            }
        }
    }
    // The containers only give the pool its order; buttons come first so every lock lies over its levels.
    for (const Ref<LevelButton>& button : buttons) {
        button->Hide();
        // Moving is left until the scan is over, since taking children out during it would shift
        // the indexes it counts with.
        button->node().SetParent(&holder, false);
    }
    for (const Ref<LockPanel>& panel : lockPanels) {
        panel->Hide();
        panel->node().SetParent(&holder, false);
    }
}

void LevelButtonManager::SetUp(ModeButton& modeButton) {
    Init();
    // The card and currentMode must both be set before UpdateInfo, which reads them for the labels
    // and the bar.
    currentSelectedModeButton = &modeButton;
    SetUpButton(modeButton);
    SetMode(modeButton.mode);
    UpdateInfo();
}

void LevelButtonManager::SetUpButton(ModeButton& modeButton) {
    data = modeButton.data;
    currentModeButtons.clear();
    // Levels beyond the pool get no button. Level numbers start at 1 and pool places at 0, so
    // level 1 takes buttons[0].
    const int count = std::min(data.Count(), static_cast<int>(buttons.size()));
    for (int level = 1; level <= count; ++level) {
        LevelButton& button = *buttons[static_cast<size_t>(level - 1)];
        button.SetUp(data.Get(level), *this);
        currentModeButtons.emplace_back(&button);
    }
    if (data.Count() >= LEVELS_PER_CHAPTER) {
        for (int c = 0; c < ChapterCount() && c < static_cast<int>(lockPanels.size()); ++c) {
            lockPanels[static_cast<size_t>(c)]->SetUp(c, modeButton.mode,
                                                      PrefInfo::GetChapterUnlock(c, modeButton.mode));
        }
    }
    // SetMode puts the list back at the top, so the first two chapters start shown; the rest are
    // hidden to clear what the previous mode had on show.
    for (int c = 0; c < static_cast<int>(chapterList.size()); ++c) {
        c < 2 ? ActiveChapter(c) : DeactiveChapter(c);
    }
}

void LevelButtonManager::SetMode(GameMode mode) {
    currentMode = mode;
    const int index = ToInt(mode);
    if (modeButtonManager && index >= 0 && static_cast<size_t>(index) < modeButtonManager->listBtn.size()) {
        modeButtonManager->currentSelectedModeButton = modeButtonManager->listBtn[static_cast<size_t>(index)];
    }
    if (header) {
        header->SetMode(mode);
    }
    PaintModeColours(mode);
    if (BackGroundManager::Instance != nullptr) {
        BackGroundManager::Instance->SetCrossFade(index);
    }
    levelButtonHolder->sizeDelta.y = ContentHeight();
    SetScrollDepth(0.0f);
    if (node().activeInHierarchy()) {
        StartPopIn();
    }
}

void LevelButtonManager::PaintModeColours(GameMode mode) {
    const Color colour = ThemeTable::Current().ModeColor(mode);
    for (const Ref<UIImage>& image : modeTinted) {
        image->color = colour;
    }
    for (const Ref<UIImage>& image : {backHomeImage, playNowImage}) {
        if (image) {
            InterfaceKit::PaintFace(*image, colour);
        }
    }
    if (currentLevelText) {
        currentLevelText->outlineColor = Look::Darker(colour, LABEL_RIM_DARKER);
    }
}

// One chapter height more than the chapters themselves take, so four chapters give five heights,
// unless MIN_CONTENT_HEIGHT is larger.
float LevelButtonManager::ContentHeight() const {
    return std::max(static_cast<float>(ChapterCount()) * CHAPTER_HEIGHT + CHAPTER_HEIGHT, MIN_CONTENT_HEIGHT);
}

float LevelButtonManager::ScrollDepth() const {
    return levelButtonHolder->anchoredPosition.y;
}

// Clearing the velocity keeps a fling still under way from carrying the list off the new position.
void LevelButtonManager::SetScrollDepth(float depth) {
    levelButtonHolder->anchoredPosition.y = depth;
    if (sr) {
        sr->velocity = {};
    }
}

void LevelButtonManager::UpdateInfo() {
    const int total = GameTables::GetTotalLevel(currentMode);
    const ModeButton* modeButton = currentSelectedModeButton.Get();
    // The old fill must not go on writing the bar. Stopping it leaves isFilling as it was, which
    // is how wasFilling can tell below that a fill was cut off.
    StopRoutine(fillRoutine_);
    if (modeButton == nullptr || modeButton->isLocked || modeButton->currentLevel == nullptr) {
        currentLevelText->text = LanguageManager::LookUp("LevelMenu_UnlockNow_Text", "UNLOCK NOW");
        totalLevelText->text = FormatText(LanguageManager::LookUp("LevelMenu_LevelOf_Text", "Level {0}/{1}"),
                                          {"0", std::to_string(total)});
        isFilling = false;
        fillTarget_ = 0.0f;
        progressImage->fillAmount = 0.0f;
        return;
    }
    const int level = modeButton->currentLevel->level;
    currentLevelText->text =
        level == 0 ? FormatText(LanguageManager::LookUp("LevelMenu_UnlockNow_Text", "UNLOCK NOW"), {"0"})
                   : FormatText(LanguageManager::LookUp("LevelMenu_PlayLV_Text", "PLAY LEVEL {0}"),
                                {std::to_string(level)});
    totalLevelText->text = level == total
                               ? LanguageManager::LookUp("LevelMenu_Finished_Text", "ALL LEVELS FINISHED")
                               : FormatText("{0} {1}/{2}", {LanguageManager::LookUp("LEVEL_TEXT", "LEVEL"),
                                                            std::to_string(level), std::to_string(total)});
    // Level 30 of 120 gives 0.25. The target is kept because FinishTransitions sets the bar to it
    // if the fill is cut short.
    fillTarget_ = total > 0 ? static_cast<float>(level) / static_cast<float>(total) : 0.0f;
    // An inactive list cannot show the fill, so the bar jumps to its target; the test on total
    // also keeps Fill from dividing by zero.
    if (!isActiveAndEnabled() || total <= 0) {
        isFilling = false;
        progressImage->fillAmount = fillTarget_;
        return;
    }
    const bool wasFilling = isFilling;
    fillRoutine_ = StartRoutine(Fill(static_cast<float>(level), static_cast<float>(total), wasFilling));
}

// Empties the bar quickly, then fills it with a rate that picks up speed, so every showing of the list
// draws the eye to the mode's progress.
Routine LevelButtonManager::Fill(float amount, float maximum, bool waitForStopped) {
    if (waitForStopped) {
        co_await Wait::frame();
        co_await Wait::frame();
    }
    isFilling = true;
    float value = progressImage->fillAmount * maximum;
    const float start = RealTime();
    // Each frame takes 15 percent off what is left, for a fixed stretch of real time; the
    // remainder is dropped to zero after the loop.
    while (RealTime() - start < FILL_EMPTY_SECONDS) {
        value = Lerp(value, 0.0f, FILL_EMPTY_FACTOR);
        progressImage->fillAmount = value / maximum;
        co_await Wait::frame();
    }
    value = 0.0f;
    float rate = 0.0f;
    while (amount - value > FILL_DONE) {
        // The rate climbs from zero towards FILL_RATE: 0.01 on the first frame, 0.0195 on the
        // second. value nears amount without quite reaching it, so the exact fraction is written
        // after the loop.
        rate = Lerp(rate, FILL_RATE, FILL_RATE_FACTOR);
        value = Lerp(value, amount, rate);
        progressImage->fillAmount = value / maximum;
        co_await Wait::frame();
    }
    progressImage->fillAmount = amount / maximum;
    isFilling = false;
}

void LevelButtonManager::Show(bool first) {
    Active();
    if (first) {
        ToCurrent();
        // -1 differs from the chapter index of a list at rest, so the next Update works out the
        // shown chapters afresh even if the scroll has not moved.
        lastChapter = -1;
    }
    StartPopIn();
}

void LevelButtonManager::Deactive() {
    node().SetActive(false);
}

void LevelButtonManager::Close() {
    canSwipe = true;
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetTrigger(PanelAnimations::CLOSE_TRIGGER);
    } else {
        Deactive();
    }
    if (modeButtonManager) {
        modeButtonManager->Show();
        modeButtonManager->Clean();
    }
    SoundManager::Play(SFX::backhome, BACK_HOME_VOLUME);
}

void LevelButtonManager::OnDisable() {
    FinishTransitions();
}

// Whatever was moving when the list went away is put where it was going, so the list comes back whole.
void LevelButtonManager::FinishTransitions() {
    // A routine cut off by the disabling would not reset its own flag: canSwipe left false blocks
    // SwitchMode, and isDoingTransition left true blocks StartPopIn.
    canSwipe = true;
    isDoingTransition = false;
    for (const Ref<Node>& item : list) {
        if (item) {
            item->transform().SetLocalScale({1.0f, 1.0f});
        }
    }
    isFilling = false;
    if (progressImage) {
        progressImage->fillAmount = fillTarget_;
    }
}

// SetMode and Show can both ask for the pop-in; a request during a running one is ignored, so the
// scales are not reset halfway.
void LevelButtonManager::StartPopIn() {
    if (isDoingTransition || !isActiveAndEnabled()) {
        return;
    }
    StartRoutine(PopIn());
}

Routine LevelButtonManager::PopIn() {
    isDoingTransition = true;
    list.clear();
    const int count = std::min(
        {LEVELS_PER_CHAPTER, GameTables::GetTotalLevel(currentMode), static_cast<int>(buttons.size())});
    for (int i = 0; i < count; ++i) {
        list.emplace_back(&buttons[static_cast<size_t>(i)]->node());
    }
    list.push_back(homeButton);
    list.push_back(playButton);
    // Empty references go now, since the next loop uses each item unchecked.
    std::erase_if(list, [](const Ref<Node>& item) { return !item; });
    for (const Ref<Node>& item : list) {
        item->transform().SetLocalScale({0.0f, 0.0f});
    }
    // The items start at 0 and grow by the same steps, so the first one's scale stands for the
    // whole list.
    while (!list.empty() && list.front() && list.front()->transform().localScale().x < POP_DONE) {
        co_await Wait::frame();
        for (const Ref<Node>& item : list) {
            if (item) {
                const float scale = Lerp(item->transform().localScale().x, 1.0f, POP_FACTOR);
                item->transform().SetLocalScale({scale, scale});
            }
        }
    }
    for (const Ref<Node>& item : list) {
        if (item) {
            item->transform().SetLocalScale({1.0f, 1.0f});
        }
    }
    isDoingTransition = false;
}

void LevelButtonManager::Update() {
    // WindowChapters goes first, so buttons it has just shown get their fade in the same frame.
    WindowChapters();
    FadeTop();
    const int count = static_cast<int>(currentModeButtons.size());
    if (sr && header && count > 0) {
        const float unscrolled = 1.0f - sr->verticalNormalizedPosition();
        // The value reaches 1 after half a chapter's share of the scroll: with four chapters of
        // levels that share is 0.25, so 0.0625 scrolled gives 0.5 and 0.125 gives 1.
        header->Pose(std::clamp(
            unscrolled / (static_cast<float>(LEVELS_PER_CHAPTER) / static_cast<float>(count)) * 2.0f, 0.0f,
            1.0f));
    }
}

// Only the chapter under the window and its neighbours are live; a window tall enough to show more
// chapters at once keeps those live too.
void LevelButtonManager::WindowChapters() {
    const int y = static_cast<int>(ScrollDepth());
    const int k = y / static_cast<int>(CHAPTER_HEIGHT);
    // Showing and hiding run just when the top chapter changes; code that needs a rebuild in place
    // must change lastChapter, as Show does.
    if (k == lastChapter) {
        return;
    }
    lastChapter = k;
    // In a long mode at k = 3 with no extra, chapters 0 and 1 are hidden, 2 to 4 shown and those
    // from 5 on hidden. Whole ranges are hidden, not just the neighbour, because one jump can pass
    // several chapters.
    const int first = k - 1;
    if (y >= 2 * static_cast<int>(CHAPTER_HEIGHT)) {
        for (int c = 0; c <= k - 2; ++c) {
            DeactiveChapter(c);
        }
    }
    const float view = window ? window->Rect().size().y : CHAPTER_HEIGHT;
    // Counts the chapters beyond one that the window can cut across. With a small padding, a
    // window one chapter tall gives 0 and one two chapters tall gives 1.
    const int extra =
        std::max(0, static_cast<int>((view + CHAPTER_HEIGHT - LIST_TOP_PADDING - 1.0f) / CHAPTER_HEIGHT) - 1);
    const int last = std::min(ChapterCount(), k + 2 + extra);
    for (int c = std::max(0, first); c < last; ++c) {
        ActiveChapter(c);
    }
    for (int c = last; c < static_cast<int>(chapterList.size()); ++c) {
        DeactiveChapter(c);
    }
}

void LevelButtonManager::FadeTop() {
    if (!window) {
        return;
    }
    const float top = window->Rect().max.y;
    for (const Ref<LevelButton>& button : currentModeButtons) {
        if (button->node().activeSelf()) {
            button->SetBlur(top);
        }
    }
}

void LevelButtonManager::ActiveChapter(int chapter) {
    if (chapter < 0 || chapter >= ChapterCount() || static_cast<size_t>(chapter) >= chapters.size()) {
        return;
    }
    for (const Ref<LevelButton>& button : chapters[static_cast<size_t>(chapter)]) {
        button->Show();
    }
    if (static_cast<size_t>(chapter) < lockPanels.size()) {
        lockPanels[static_cast<size_t>(chapter)]->Show();
    }
}

void LevelButtonManager::DeactiveChapter(int chapter) {
    // Not bound by ChapterCount, unlike ActiveChapter, so chapters left from a longer mode can
    // still be hidden.
    if (chapter < 0 || static_cast<size_t>(chapter) >= chapters.size()) {
        return;
    }
    for (const Ref<LevelButton>& button : chapters[static_cast<size_t>(chapter)]) {
        button->Hide();
    }
    if (static_cast<size_t>(chapter) < lockPanels.size()) {
        lockPanels[static_cast<size_t>(chapter)]->Hide();
    }
}

void LevelButtonManager::ToCurrent() {
    StopRoutine(scrollRoutine_);
    scrollRoutine_ = StartRoutine(ScrollToCurrent());
}

void LevelButtonManager::ToTop() {
    StopRoutine(scrollRoutine_);
    scrollRoutine_ = StartRoutine(ToPosition(0));
}

void LevelButtonManager::ToBottom() {
    StopRoutine(scrollRoutine_);
    scrollRoutine_ = StartRoutine(ToPosition(ChapterCount() - 1));
}

// The mode's set-up follows the showing in the same frame, so the current level is read a frame later.
Routine LevelButtonManager::ScrollToCurrent() {
    co_await Wait::frame();
    // With nothing unlocked yet, level 1 stands in, so the chapter lookup gets a real level
    // number.
    const int open = std::max(PrefInfo::GetTotalUnlockedLevel(currentMode), 1);
    co_await ToPosition(Chapters::OpenFlagChapterOf(open));
}

// Glides until the chapter's header is at the top of the window; a press on the screen takes over.
Routine LevelButtonManager::ToPosition(int chapter) {
    const RectTransform* viewport = levelButtonHolder->ParentRect();
    // room is how far the list can scroll. With content five chapters high and a window of 2.5, a
    // request for chapter 3 stops at 2.5 chapters; content shorter than the window, or no
    // viewport, gives 0.
    const float room = viewport != nullptr ? ContentHeight() - viewport->Rect().size().y : 0.0f;
    const float target = std::clamp(static_cast<float>(chapter) * CHAPTER_HEIGHT, 0.0f, std::max(room, 0.0f));
    while (std::abs(ScrollDepth() - target) > SCROLL_DONE) {
        if (IsPressing()) {
            co_return;
        }
        SetScrollDepth(Lerp(ScrollDepth(), target, SCROLL_FACTOR));
        co_await Wait::frame();
    }
    SetScrollDepth(target);
}

void LevelButtonManager::NextMode() {
    SwitchMode(true);
}

void LevelButtonManager::PreviousMode() {
    SwitchMode(false);
}

void LevelButtonManager::SwitchMode(bool forward) {
    // SetUp below changes currentMode, so the mode being left is saved here for the header's
    // slide.
    const int mode = ToInt(currentMode);
    // The ends are refused before canSwipe is tested, so a press there makes its sound even during
    // the pause between swipes.
    if (forward ? mode >= GameTables::TOTAL_BASIC_MODE - 1 : mode <= 0) {
        SoundManager::Play(SFX::notUnlocked, SOUND_VOLUME);
        return;
    }
    if (!canSwipe) {
        return;
    }
    const ModeButton* current = currentSelectedModeButton.Get();
    ModeButton* target = current == nullptr ? nullptr
                         : forward          ? current->next.Get()
                                            : current->previous.Get();
    if (target == nullptr) {
        Log::Current().Error("The level list has no mode card to switch to from mode " +
                             std::to_string(mode));
        SoundManager::Play(SFX::notUnlocked, SOUND_VOLUME);
        return;
    }
    // Until ResetSwipe runs, further switches are dropped silently, so a repeated press cannot
    // skip through several modes.
    canSwipe = false;
    StartRoutine(ResetSwipe());
    SetUp(*target);
    // The new mode's set-up puts the names at rest; the slide starts from there.
    if (header) {
        header->Slide(static_cast<GameMode>(mode), target->mode, forward);
    }
    SoundManager::Play(SFX::swipe, SOUND_VOLUME);
}

Routine LevelButtonManager::ResetSwipe() {
    co_await Wait::seconds(SWIPE_PAUSE);
    canSwipe = true;
}

void LevelButtonManager::PlayNow() {
    ModeButton* modeButton = currentSelectedModeButton.Get();
    if (modeButton == nullptr) {
        return;
    }
    if (modeButton->currentLevel == nullptr) {
        modeButton->ShowConfirmPurchasePanel();
        return;
    }
    OnSelected(modeButton->currentLevel);
}

void LevelButtonManager::OnSelected(const LevelButton& levelButton) {
    OnSelected(levelButton.levelData);
}

void LevelButtonManager::OnSelected(const LevelDataPtr& levelData) {
    if (levelData == nullptr) {
        return;
    }
    if (sr) {
        lastScrollPosition = sr->verticalNormalizedPosition();
    }
    ModeButton* modeButton = currentSelectedModeButton.Get();
    if (modeButton != nullptr && modeButton->isLocked) {
        // A locked mode can be played just in its demonstration: levels 1 to 5 go straight to the
        // controller, past the chapter check below, while level 6 gets the message.
        if (!IsFreeDemo(levelData->mode)) {
            modeButton->ShowConfirmPurchasePanel();
            return;
        }
        if (levelData->level > FREE_DEMO_LEVELS) {
            MessagePanel::Show(DialogType::Message, {LanguageManager::LookUp("message_text", "MESSAGE"),
                                                     LanguageManager::LookUp("LevelMenu_KeepPlaying_Text",
                                                                             "Keep playing to unlock")});
            return;
        }
    } else {
        if (!MissingLevelNotice::Allows(levelData)) {
            return;
        }
        const int chapter = Chapters::OpenFlagChapterOf(levelData->level);
        if (!PrefInfo::GetChapterUnlock(chapter, levelData->mode)) {
            // The level waits here while the dialog is open, for OnPurchased to unlock its chapter
            // and start it. Choosing a level of another locked chapter overwrites it.
            tempLevelData = levelData;
            if (ConfirmPurchasePanel2* confirm = ConfirmPurchasePanel2::Required("the level list")) {
                confirm->Show(*this, LanguageManager::LookUp("Confirm_Unlock_Chapter_Text", "UNLOCK CHAPTER"),
                              LockPanel::ChapterPrice(chapter, levelData->mode));
            }
            return;
        }
    }
    if (IAppController* controller = IAppController::Required("the level list")) {
        controller->ActiveGame(levelData);
    }
}

void LevelButtonManager::OnPurchased() {
    if (tempLevelData == nullptr) {
        return;
    }
    // This is the same chapter lookup as in OnSelected, so the flag written is the one tested
    // there.
    PrefInfo::SetChapterUnlock(Chapters::OpenFlagChapterOf(tempLevelData->level), tempLevelData->mode);
    // Emptied before the controller is called, so a repeated purchase call finds nothing and
    // returns.
    const LevelDataPtr level = std::exchange(tempLevelData, nullptr);
    if (IAppController* controller = IAppController::Required("the level list")) {
        controller->ActiveGame(level);
    }
}

// index counts from 0, so level n is at n - 1; outside the pool the result is null.
LevelButton* LevelButtonManager::GetButton(int index) const {
    return index >= 0 && static_cast<size_t>(index) < buttons.size()
               ? buttons[static_cast<size_t>(index)].Get()
               : nullptr;
}
