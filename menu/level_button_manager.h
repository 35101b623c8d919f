#pragma once

#include <vector>

#include "base/chapters.h"
#include "base/data.h"
#include "base/game_mode.h"
#include "base/i_on_purchased.h"
#include "base/i_on_swipe.h"
#include "base/level_data.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class LevelButton;
class LevelModeHeader;
class LockPanel;
class ModeButton;
class ModeButtonManager;
class RectTransform;
class ScrollRect;
class Text;
class UIImage;

// The level list of one mode: a scrolling grid of level buttons in chapters of 16, each chapter under its
// header and, while closed, its lock. A mode header with arrows (and horizontal swipes) switches between the
// basic modes; page dots show which; a progress bar and a play button show and start the current level.
class LevelButtonManager : public ComponentBase<LevelButtonManager>, public IOnPurchased, public IOnSwipe {
public:
    static constexpr int LEVELS_PER_ROW = 4;
    static constexpr float CHAPTER_HEIGHT = 300.0f;
    // Room above the first chapter's header.
    static constexpr float LIST_TOP_PADDING = 8.0f;
    static constexpr float MIN_CONTENT_HEIGHT = 650.0f;
    static constexpr float SWIPE_PAUSE = 0.5f;
    static constexpr float SOUND_VOLUME = 0.26f;
    static constexpr float BACK_HOME_VOLUME = 0.3f;

    // Set in the scene.
    Ref<RectTransform> levelButtonHolder;
    Ref<ScrollRect> sr;
    // The part of the list the player sees; buttons fade out towards its top.
    Ref<RectTransform> window;
    Ref<LevelModeHeader> header;
    Ref<UIImage> progressImage;
    Ref<UIImage> backHomeImage;
    Ref<UIImage> playNowImage;
    // Also in the mode's colour.
    std::vector<Ref<UIImage>> modeTinted;
    Ref<Node> playButton;
    Ref<Node> homeButton;
    Ref<Text> currentLevelText;
    Ref<Text> totalLevelText;
    Ref<ModeButtonManager> modeButtonManager;

    // Kept by the code.
    std::vector<Ref<LevelButton>> buttons;
    std::vector<std::vector<Ref<LevelButton>>> chapters;
    std::vector<Ref<Node>> chapterList;
    std::vector<Ref<LockPanel>> lockPanels;
    std::vector<Ref<LevelButton>> currentModeButtons;
    Data data;
    Ref<ModeButton> currentSelectedModeButton;
    GameMode currentMode = GameMode::MoveTheBox;
    LevelDataPtr tempLevelData;
    float lastScrollPosition = 1.0f;
    bool canSwipe = true;
    bool isInit = false;
    bool isDoingTransition = false;
    bool isFilling = false;
    int lastChapter = -1;
    std::vector<Ref<Node>> list;

    void Update() override;
    void OnDisable() override;

    // Gathers the pool of buttons and lock panels once.
    void Init();
    virtual void SetUp(ModeButton& modeButton);
    void SetUpButton(ModeButton& modeButton);
    void SetMode(GameMode mode);
    void UpdateInfo();
    virtual void Show(bool first);
    void Active() { node().SetActive(true); }
    virtual void Deactive();
    // Back to the mode list.
    virtual void Close();
    void ToCurrent();
    void ToTop();
    void ToBottom();
    void NextMode();
    void PreviousMode();
    void OnSwipeLeft() override { NextMode(); }
    void OnSwipeRight() override { PreviousMode(); }
    void PlayNow();
    void OnSelected(const LevelButton& levelButton);
    void OnSelected(const LevelDataPtr& levelData);
    // The pool entry, or null beyond the pool.
    LevelButton* GetButton(int index) const;
    void ActiveChapter(int chapter);
    void DeactiveChapter(int chapter);
    void OnPurchased() override;
    void OnCancelled() override {}

    // How far the list is scrolled from its top, in canvas units.
    float ScrollDepth() const;
    void SetScrollDepth(float depth);
    float ContentHeight() const;

private:
    int ChapterCount() const { return data.Count() / Chapters::LEVELS_PER_CHAPTER; }
    void SwitchMode(bool forward);
    void StartPopIn();
    Routine PopIn();
    Routine Fill(float amount, float maximum, bool waitForStopped);
    Routine ToPosition(int chapter);
    Routine ScrollToCurrent();
    Routine ResetSwipe();
    void WindowChapters();
    void FadeTop();
    void PaintModeColours(GameMode mode);
    void FinishTransitions();

    RoutineId fillRoutine_ = 0;
    RoutineId scrollRoutine_ = 0;
    float fillTarget_ = 0.0f;
};
