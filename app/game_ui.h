#pragma once

#include "app/game_mode.h"
#include "app/level_data.h"
#include "app/singleton_component.h"
#include "level_objects/block_type.h"
#include "platform/scene/node.h"

// The in-game heads-up panel as the level rules see it: they keep its goal line up to date.
class GameUI : public ComponentBase<GameUI, SingletonComponent<GameUI>> {
public:
    static inline thread_local GameUI* Instance = nullptr;

    bool canPress = true;
    int retryCount = 0;
    bool didShowMaxSlice = false;

    // What the heads-up line and the result notice show until the full panels exist: the level in play,
    // and once it is won its stars, with a tap going on to the next level.
    int32_t shownLevel = 0;
    GameMode shownMode = GameMode::MoveTheBox;
    bool resultShown = false;
    int resultStars = 0;

    void Awake() override { Instance = this; }
    // A tap on the result notice goes on to the next level.
    void Update() override;
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }

    // The goal line: cuts made against the maximum, progress against the target in a colour.
    virtual void UpdateTarget(int currentSlice, int maxSlice, int currentTarget, int target, BlockType type,
                              bool sliceLimit, GameMode mode) {
        (void)currentSlice, (void)maxSlice, (void)currentTarget, (void)target, (void)type, (void)sliceLimit,
            (void)mode;
    }

    // Resets the panel for a level that is about to be built.
    virtual void SetUp(const LevelData& levelData);
    // A swipe was refused because the level's cut limit is reached.
    virtual void MaxWarning() {}
    // A short pulse of the goal line, when a flying icon reaches it.
    virtual void PopUpTarget() {}
    virtual void Show() { node().SetActive(true); }
    virtual void Hide() { node().SetActive(false); }
    static constexpr float RESULT_WAIT = 1.0f;

    // Waits a moment, then opens the result panel with the level's stars and coins. In a scene without
    // that panel the wait ends with the payout the panel makes, `coin` + `bonus` into the balance, and the
    // result notice.
    virtual void ShowResult(int level, int coin, int bonus, int totalStar);

private:
    Routine PayOutLater(int level, int coin, int bonus, int totalStar);

public:
    // UpdateTarget on the instance, if there is one.
    static void Target(int currentSlice, int maxSlice, int currentTarget, int target, BlockType type,
                       bool sliceLimit) {
        if (Instance != nullptr) {
            Instance->UpdateTarget(currentSlice, maxSlice, currentTarget, target, type, sliceLimit,
                                   GameMode::MoveTheBox);
        }
    }
};
