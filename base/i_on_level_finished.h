#pragma once

class LevelMap;

// Hears that a level was won (or skipped).
class IOnLevelFinished {
public:
    virtual ~IOnLevelFinished() = default;
    virtual void OnFinished(LevelMap& levelMap, int totalStar, bool isSkipped) = 0;
};
