#pragma once

#include "level/objects/star_box.h"

// A star box without colours, icon or effects, delivered the same way (mostly by a laser beam).
class LightBulb : public ComponentBase<LightBulb, StarBox> {
public:
    void SetUp(LevelMap& levelMap) override;
    void Pop() override;
};
