#pragma once

#include <string_view>

#include "base/wiring_fault.h"
#include "platform/scene/component.h"

// A component that is the one instance of its kind in the scene: it registers itself when it wakes and
// unregisters when destroyed, so a fresh game can be built many times in one process (per thread).
template <class T, class Base = Component>
class SingletonComponent : public Base {
public:
    static inline thread_local T* Instance = nullptr;

    // The instance, for a caller that cannot do its job without it: a missing one is a wiring fault.
    // Null only in a release build, once the fault is logged.
    static T* Required(std::string_view neededBy) {
        if (Instance == nullptr) {
            WiringFault::Report(WiringFault::NameOf<T>(), neededBy);
        }
        return Instance;
    }

    void Awake() override { Instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};
