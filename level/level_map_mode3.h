#pragma once

#include "level/star_box_rule.h"

// Won when the star boxes are delivered; keeps the goal line up to date.
class LevelMap_Mode3 : public ComponentBase<LevelMap_Mode3, StarBoxRule> {
public:
    void SetRequirement() override;
    void Check() override;
    void OnClean() override;

protected:
    float CheckDelay() const override { return 1.3f; }
    bool RefreshAfterCheck() const override { return true; }
};
