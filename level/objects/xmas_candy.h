#pragma once

#include "level/objects/star.h"

// A Christmas star that keeps the picture it was made with, whatever its colour.
class Xmas_Candy : public ComponentBase<Xmas_Candy, Star> {
public:
    void SetColor() override {}
};
