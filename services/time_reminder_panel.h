#pragma once

#include "interface/panel.h"
#include "base/singleton_component.h"

// Reminds the player how long they have been playing.
class TimeReminderPanel
    : public ComponentBase<TimeReminderPanel, SingletonComponent<TimeReminderPanel, Panel>> {
public:
    virtual void SetUp(int minutes) {
        (void)minutes;
        Active();
    }

    static void Open(int minutes) {
        if (Instance != nullptr) {
            Instance->SetUp(minutes);
        }
    }
};
