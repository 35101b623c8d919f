#pragma once

#include "app/singleton_component.h"

// The game's way to the outside world; for now only whether the device is online.
class MasterControl : public ComponentBase<MasterControl, SingletonComponent<MasterControl>> {
public:
    bool isConnected = false;

    static bool IsConnected() { return Instance != nullptr && Instance->isConnected; }
};
