#pragma once

#include "base/singleton_component.h"
#include "interface/panel.h"

// Local stand-in: reminds the player how long they have been playing. Its panel has no look yet.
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
