#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/block_type.h"
#include "base/game_mode.h"
#include "base/i_cleanable.h"
#include "base/i_target_display.h"
#include "base/level_data.h"
#include "base/singleton_component.h"
#include "platform/core/vec2.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class HintPanel;
class HintPanel_Stuck;
class ResultPanel;
class SkipPanel;
class SliceLine;
class Text;
class UIImage;

// The heads-up panel over a level: its title, the cut counter, the goal line of its rule, the hint and
// skip buttons with their counts, retry, home and rewind, the one-time pointers that teach those buttons,
// and the short wait between a win and the result panel.
class GameUI : public ComponentBase<GameUI, SingletonComponent<GameUI>>,
               public ICleanable,
               public ITargetDisplay {
public:
    static constexpr float RESULT_WAIT = 1.0f;
    static constexpr float STOP_WAIT_HOLD = 0.1f;
    // Retries of one level after which the hand shows the hint button.
    static constexpr int EARLY_RETRIES_FOR_HAND = 5;
    static constexpr int LATE_RETRIES_FOR_HAND = 8;
    static constexpr int LAST_EARLY_LEVEL = 50;
    static constexpr int REWIND_TUTORIAL_LEVEL = 54;
    static constexpr Vec2 BUTTON_ROW_POSITION{0.0f, 38.0f};
    static constexpr float HIDDEN_X = 500.0f;
    static constexpr float SLIDE_FACTOR = 0.3f;
    static constexpr int MAX_WARNING_VIBRATION_MS = 150;

    // Set in the scene.
    Ref<Text> currentLevelText;
    Ref<Text> totalSliceText;
    // One child per goal kind (move, star, destroy, kill, rescue) with that kind's picture; the move kind's
    // child 1 is the level's goal icon, the destroy kind's child 0 takes the colour of the shapes to
    // destroy.
    Ref<Node> modeTargetInfoContent;
    // The goal text every kind shares.
    Ref<Text> goalLineText;
    // The hint and skip buttons with everything drawn with them.
    Ref<Node> hintBtn;
    Ref<Node> skipBtn;
    Ref<Text> hintButtonText;
    Ref<Text> skipButtonText;
    Ref<Node> hintAmountPanel;
    Ref<Node> skipAmountPanel;
    Ref<UIImage> amountHintImage;
    Ref<UIImage> amountSkipImage;
    // The row of retry, home and rewind; its child 2 is the rewind button.
    Ref<Node> buttonHolder;
    Ref<Node> handHintObj;
    Ref<Node> tutRetry;
    Ref<Node> tutHint;
    Ref<Node> tutSkip;
    Ref<Node> tutShop;
    Ref<HintPanel> hintPanel;
    Ref<HintPanel_Stuck> hintPanel_Stuck;
    Ref<SkipPanel> skipPanel;
    Ref<ResultPanel> result;
    Ref<SliceLine> sliceLine;

    // Kept by the code.
    std::vector<Ref<Node>> modeTargetInfoText;
    // The goal kind shown with the goal text.
    Ref<Node> currentTargetText;
    LevelDataPtr levelData;
    bool canPress = true;
    bool canUseHint = true;
    int retryCount = 0;
    bool didShowMaxSlice = false;
    bool stopWaiting = false;
    bool isInit = false;

    // The heads-up panel itself; ITargetDisplay::Instance is the same object seen by the level's rules.
    using SingletonComponent<GameUI>::Instance;

    void Awake() override;
    void OnDestroy() override;
    // The title carries localised words; a change of language rewrites it.
    void Update() override;
    void Clean() override { canPress = true; }

    // Resets the panel for a level that is about to be built.
    virtual void SetUp(const LevelData& level);
    void UpdateTarget(int currentSlice, int maxSlice, int currentTarget, int target, BlockType type,
                      bool sliceLimit, GameMode mode) override;
    void UpdateHintAndSkipInfo();
    void PopUpTarget() override;
    // A swipe was refused because the level's cut limit is reached.
    virtual void MaxWarning();
    void UpdatePointer(Vec2 start, Vec2 end);

    void Retry();
    void Back();
    void ShowHintPanel();
    void ShowSkipPanel();
    // The hint panel's confirmation.
    void Hint();
    // The skip panel's confirmation.
    void Skip();
    void HintStuck();
    // A pop-up opened from the panel has closed; presses count again unless a win is on its way to the
    // result.
    void OnPopUpClosed();

    void ShowHint() { canUseHint = true; }
    void HideHint() { canUseHint = false; }

    virtual void Show();
    virtual void Hide();
    void Active() { node().SetActive(true); }
    void Deactive();

    // Opens the result panel a moment from now, with the level's stars and coins.
    virtual void ShowResult(int level, int coin, int bonus, int totalStar);
    Routine WaitShowResult(int level, int coin, int bonus, int totalStar);
    void StopWaitForResult();
    bool IsWaitingForResult() const { return resultRoutine_ != 0; }

private:
    void ShowRewindButton(bool shown);
    void ShowRetryHand(int level);
    void ShowOnePointer(int level);
    void ShowTitle(int kind);
    void ShowGoal(int kind, int currentTarget, int target, BlockType type);
    void SetBadge(int count, Node* badge, Text* countText, UIImage* image);
    void SetAnimatorEnabled(bool enabled);
    Node* RewindButton() const;
    SliceLine* Line() const;
    int ModeIndex() const;

    Routine RevealRewindButton();
    Routine PopUp();
    Routine SlideIn();
    Routine SlideOut();
    Routine ClearStopWaiting();

    RoutineId slideRoutine_ = 0;
    // The language the title was written in; none before the first goal line.
    int32_t titleLanguage_ = -1;
    RoutineId resultRoutine_ = 0;
};
