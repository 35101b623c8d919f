#pragma once

#include <cstdint>

#include "app/game_mode.h"
#include "app/singleton_component.h"

// Level starts and wins as analytics events, once the analytics service is ready.
class AnalyticsManager : public ComponentBase<AnalyticsManager, SingletonComponent<AnalyticsManager>> {
public:
    bool isReady = false;

    virtual void LogLevel(int32_t level, GameMode mode) { (void)level, (void)mode; }
    virtual void LogLevelPassed(int32_t level, GameMode mode) { (void)level, (void)mode; }

    static bool Ready() { return Instance != nullptr && Instance->isReady; }
    static void LevelPassed(int32_t level, GameMode mode) {
        if (Instance != nullptr) {
            Instance->LogLevelPassed(level, mode);
        }
    }
};
