#pragma once

#include "base/i_cleanable.h"
#include "base/i_game_flow.h"
#include "base/i_on_back.h"
#include "base/i_on_level_finished.h"
#include "base/i_on_purchased.h"
#include "base/level_data.h"
#include "base/singleton_component.h"
#include "level/objects/slice_listener.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

class GameUI;
class LevelGenerator;
class LevelMap;
class Rate;
struct TutorialPlan;

// The game view: sets a level up, gates and counts the cuts, scores a won or skipped level once, and
// chooses what "next" plays — the following level, a new mode, a free demonstration, the next chapter
// or the end of a mode. Retry, rewind, skip and leaving for the menu pass through it too.
class GameController : public ComponentBase<GameController, SingletonComponent<GameController>>,
                       public IOnLevelFinished,
                       public ICleanable,
                       public IOnBack,
                       public IOnPurchased,
                       public SliceListener,
                       public IGameFlow {
public:
    // The flow controller itself; SliceListener::Instance is the same object seen by the swipe.
    using SingletonComponent<GameController>::Instance;

    static constexpr float NEXT_LEVEL_DELAY = 0.31f;
    static constexpr float RETRY_DELAY = 0.2f;

    // Set in the scene. `collector` must implement ICleanable.
    Ref<LevelGenerator> levelGenerator;
    Ref<GameUI> ui;
    Ref<Component> collector;
    Ref<Rate> rate;

    bool isLoadedFromMenu = false;
    bool canBack = false;
    bool isInGame = false;
    // False while the level in play has no usable template.
    bool isLevelAvailable = false;
    int currentCollectedCoin = 0;
    bool checkNextPress = false;
    int countHint = 1000;
    bool didShowStuck = false;

    void Awake() override;
    void OnDestroy() override;

    void SetUp(LevelDataPtr levelData);
    void Clean() override;
    void Show();
    void Hide();
    void CheckAd();

    bool CanSlice() const override { return canSlice; }
    void DoSlice() override;
    void MaxWarning() override;
    LevelMap* SelectedLevelMap() const override;
    bool IsUsingHint2() const override { return isUsingHint2; }
    void SetUsingHint2(bool inUse) override { isUsingHint2 = inUse; }
    void StartSlice();

    void OnFinished(LevelMap& levelMap, int totalStar, bool isSkipped) override;
    void NextLevel() override;
    void OnPurchased() override;
    void OnCancelled() override;
    void ShowComingSoonMessage();

    void Retry() override;
    void Rewind() override;
    void SkipLevel() override;
    void OnBack() override;
    void Back();
    void Close() override;
    bool IsLevelPlayable(const LevelData& level) override;

    Routine WaitForPrepareGame(LevelDataPtr levelData, float delay);
    Routine WaitForObjThenPrepareGame(Ref<Node> obj);

private:
    struct Score {
        int coin = 0;
        int bonus = 0;
    };

    void ActOn(const TutorialPlan& plan);
    void AnnounceFeatures(const LevelData& level);
    Score ScoreLevel(const LevelMap& levelMap, const LevelData& level, int totalStar, bool isSkipped);
    bool StartDemonstration(const LevelData& level);
    bool EndDemonstration(const LevelData& level);
    void FinishDailyChallenge(const LevelData& level);
    void FinishMode(const LevelData& level);
    bool OpenModeAfter(const LevelData& level, GameMode mode);
    void OpenMode(GameMode mode);
    void ChapterEnd(const LevelData& level);
    void PrepareAfterFlash(LevelDataPtr levelData, float volume);
    void PrepareAfterPanel(Node* panel);
    void Leave(bool closing);
    Routine ReleaseBackButtonLater();
    Routine ShowView();
    Routine HideView();
    Routine RewindLater();

    RoutineId hideRoutine_ = 0;
};
