#pragma once

#include "level/star_box_rule.h"

// Won when the star boxes are delivered, on levels that show no goal line.
class LevelMap_Mode4 : public ComponentBase<LevelMap_Mode4, StarBoxRule> {
public:
    void SetRequirement() override {}
    void Check() override { CountBox(); }
    void OnClean() override;

protected:
    float CheckDelay() const override { return 1.7f; }
    bool RefreshAfterCheck() const override { return false; }
};
