#pragma once

#include "base/registered_interface.h"

// Hears that the free-hint video offered after a level was watched to the end. The level result panel
// implements it and is the Instance while it is awake.
class IOnWatchAd : public RegisteredInterface<IOnWatchAd> {
public:
    virtual void OnWatchAd() = 0;
};
