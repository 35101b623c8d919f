#pragma once

#include "level/level_map.h"

// Won after a number of counted events: stars collected, creatures stopped, cages opened.
class LevelMap_Mode1 : public ComponentBase<LevelMap_Mode1, LevelMap> {
public:
    int32_t totalStar = 1;
    int32_t currentTotalStar = 0;

    void Reflect(FieldVisitor& visitor) override;
    void SetRequirement() override;
    void Check() override;
    void OnClean() override;
    void OnBlockDetroyed(Block&, float) override {}
    void OnStarBoxDestroyed(Component&) override {}
    int GetCurrentTarget() const override { return currentTotalStar; }
    void SetCurrentTarget(int current) override { currentTotalStar = current; }
};
