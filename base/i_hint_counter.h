#pragma once

#include "base/registered_interface.h"

// The player's hint and skip counters as prizes add to them. The hint manager implements it and is the
// Instance while it is awake.
class IHintCounter : public RegisteredInterface<IHintCounter> {
public:
    virtual void GetMoreHint(int amount) = 0;
    virtual void GetMoreSkip(int amount) = 0;
};
