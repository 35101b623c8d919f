#pragma once

#include "platform/scene/component.h"

// A component that is the one instance of its kind in the scene: it registers itself when it wakes and
// unregisters when destroyed, so a fresh game can be built many times in one process (per thread).
template <class T, class Base = Component>
class SingletonComponent : public Base {
public:
    static inline thread_local T* Instance = nullptr;

    void Awake() override { Instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};
