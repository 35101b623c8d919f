#pragma once

#include <utility>

#include "base/level_data.h"
#include "base/singleton_component.h"

// Local stand-in: the daily challenge, one level a day. No challenge runs yet.
class DailyChallengeManager
    : public ComponentBase<DailyChallengeManager, SingletonComponent<DailyChallengeManager>> {
public:
    // Opens `levelData` for its day; null after the last day.
    virtual void UnlockLevel(LevelDataPtr levelData) { (void)levelData; }

    static void Unlock(LevelDataPtr levelData) {
        if (Instance != nullptr) {
            Instance->UnlockLevel(std::move(levelData));
        }
    }
};
