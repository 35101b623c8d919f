#pragma once

#include "base/block_type.h"
#include "base/game_mode.h"
#include "base/registered_interface.h"

// The goal line of the heads-up panel as the level's rules and the icons flying into it update it. The
// heads-up panel implements it and is the Instance while it is awake.
class ITargetDisplay : public RegisteredInterface<ITargetDisplay> {
public:
    // The title, the cut counter and the goal line of the level in play.
    virtual void UpdateTarget(int currentSlice, int maxSlice, int currentTarget, int target, BlockType type,
                              bool sliceLimit, GameMode mode) = 0;
    // A short pulse of the goal line, when a flying icon reaches it.
    virtual void PopUpTarget() = 0;

    // UpdateTarget on the instance, if there is one.
    static void Target(int currentSlice, int maxSlice, int currentTarget, int target, BlockType type,
                       bool sliceLimit) {
        if (Instance != nullptr) {
            Instance->UpdateTarget(currentSlice, maxSlice, currentTarget, target, type, sliceLimit,
                                   GameMode::MoveTheBox);
        }
    }
};
