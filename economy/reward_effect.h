#pragma once

#include "app/prize_type.h"
#include "app/singleton_component.h"
#include "platform/core/vec2.h"

// Pays a reward as a flight of coin icons to the coin counter, one coin credited per icon on arrival.
class RewardEffect : public ComponentBase<RewardEffect, SingletonComponent<RewardEffect>> {
public:
    bool isActive = false;

    // A flight of `amount` icons from `from` to the coin counter; `quick` spawns them all within 0.3 s.
    virtual void SetUp(int amount, PrizeType type, Vec2 from, bool quick);
    virtual void SetUp(int amount, PrizeType type, Vec2 from, Vec2 toPos, bool quick);
};
