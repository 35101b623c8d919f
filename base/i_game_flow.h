#pragma once

#include <memory>

#include "base/level_data.h"
#include "base/registered_interface.h"

class LevelMap;

// The in-game flow as the layers below it see it: the level chosen, whether cutting is allowed, whether
// a hint is in use, and the steps the heads-up panel and the dialogs ask for. The in-game flow controller
// implements it and is the Instance while it is awake.
class IGameFlow : public RegisteredInterface<IGameFlow> {
public:
    LevelDataPtr selectedLevelData = std::make_shared<LevelData>(0, GameMode::MoveTheBox);
    bool canSlice = false;
    bool isUsingHint = false;
    bool isUsingHint2 = false;

    // The level in play, or null.
    virtual LevelMap* SelectedLevelMap() const = 0;
    virtual void NextLevel() = 0;
    virtual void Retry() = 0;
    virtual void Rewind() = 0;
    // Finishes the level in play at once, without stars.
    virtual void SkipLevel() = 0;
    // Leaves the level for the menu.
    virtual void Close() = 0;
    // Whether the level's file exists and loads; a flow that cannot tell lets every level through.
    virtual bool IsLevelPlayable(const LevelData&) { return true; }
};
