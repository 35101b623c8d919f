#pragma once

#include "level/objects/star_box.h"

// The Halloween star box: keeps the pictures of its template and tints only its icon, with Default
// meaning the colour of the mode of the level in play.
class StarBox_Pumpkin : public ComponentBase<StarBox_Pumpkin, StarBox> {
public:
    void SetUp(LevelMap& levelMap) override;
};
