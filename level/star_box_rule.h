#pragma once

#include "level/level_map.h"

// Shared by the two star-box rules: won when exactly the target number of boxes has popped. Each pop
// is counted after a delay, and never once the level has been cleaned since the pop.
class StarBoxRule : public LevelMap {
public:
    int32_t totalStarBox = 1;
    int32_t currentTotalStarBox = 0;
    bool cleaning = false;

    void Reflect(FieldVisitor& visitor) override;
    void OnBlockDetroyed(Block&, float) override {}
    void OnStarBoxDestroyed(Component& popped) override;
    int GetCurrentTarget() const override { return currentTotalStarBox; }
    void SetCurrentTarget(int current) override { currentTotalStarBox = current; }

protected:
    // Seconds between a pop and its count; whether the goal line is refreshed after the count.
    virtual float CheckDelay() const = 0;
    virtual bool RefreshAfterCheck() const = 0;
    // Counts one box and wins on reaching the target exactly.
    void CountBox();
    void MarkCleaned();

private:
    Routine DelayedCheck();

    // Bumped by every clean, so a pending check from an earlier play can tell it is stale.
    uint32_t play_ = 0;
};
