#pragma once

#include "app/singleton_component.h"

// The screen flash between levels and the transition of a retry or rewind.
class Flash : public ComponentBase<Flash, SingletonComponent<Flash>> {
public:
    virtual void DoFlash() {}
    virtual void DoTransition() {}

    static void Flashing() {
        if (Instance != nullptr) {
            Instance->DoFlash();
        }
    }
    static void Transition() {
        if (Instance != nullptr) {
            Instance->DoTransition();
        }
    }
};
