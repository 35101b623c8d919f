#pragma once

#include <cstdint>
#include <string>

#include "base/game_mode.h"
#include "base/singleton_component.h"

// Local stand-in: level starts and wins as analytics events, once the analytics service is ready. No
// analytics service is connected yet, so the events go nowhere.
class AnalyticsManager : public ComponentBase<AnalyticsManager, SingletonComponent<AnalyticsManager>> {
public:
    bool isReady = false;

    virtual void LogLevel(int32_t level, GameMode mode) { (void)level, (void)mode; }
    virtual void LogLevelPassed(int32_t level, GameMode mode) { (void)level, (void)mode; }
    // A button that offers a rewarded video was pressed; `pos` names the button.
    virtual void LogPressAd(const std::string& pos) { (void)pos; }

    static bool Ready() { return Instance != nullptr && Instance->isReady; }
    static void LevelPassed(int32_t level, GameMode mode) {
        if (Instance != nullptr) {
            Instance->LogLevelPassed(level, mode);
        }
    }
    static void PressAd(const std::string& pos) {
        if (Instance != nullptr) {
            Instance->LogPressAd(pos);
        }
    }
};
