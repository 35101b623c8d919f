#pragma once

#include <string_view>

#include "base/wiring_fault.h"

// An interface that a higher layer implements for the layers below it. The one implementation in the scene
// registers itself while it lives, the way managers register their `Instance`, so a fresh game can be
// built many times in one process (per thread).
template <class Interface>
class RegisteredInterface {
public:
    static inline thread_local Interface* Instance = nullptr;

    // The implementation, for a caller that cannot do its job without it: a missing one is a wiring
    // fault. Null only in a release build, once the fault is logged.
    static Interface* Required(std::string_view neededBy) {
        if (Instance == nullptr) {
            WiringFault::Report(WiringFault::NameOf<Interface>(), neededBy);
        }
        return Instance;
    }

    virtual ~RegisteredInterface() = default;

protected:
    void Register(Interface* self) { Instance = self; }
    void Unregister(Interface* self) {
        if (Instance == self) {
            Instance = nullptr;
        }
    }
};
