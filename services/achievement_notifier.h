#pragma once

#include <string>

#include "base/singleton_component.h"

// Local stand-in: the banner that announces a newly available feature or a reached achievement. It shows
// nothing yet.
class AchievementNotifier
    : public ComponentBase<AchievementNotifier, SingletonComponent<AchievementNotifier>> {
public:
    virtual void Init() {}
    virtual void Show(const std::string& title, const std::string& header) { (void)title, (void)header; }

    static void Notify(const std::string& title, const std::string& header) {
        if (Instance != nullptr) {
            Instance->Show(title, header);
        }
    }
};
