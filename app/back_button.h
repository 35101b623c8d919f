#pragma once

#include <vector>

#include "app/singleton_component.h"
#include "platform/scene/ref.h"

// The back-key stack: the key goes to the listener on top, while presses are allowed.
class BackButton : public ComponentBase<BackButton, SingletonComponent<BackButton>> {
public:
    static inline thread_local bool canPress = true;

    std::vector<Ref<Component>> listeners;

    // `listener` must implement IOnBack.
    virtual void SetUp(Component& listener) { listeners.emplace_back(&listener); }
    // By the key: the top listener hears it (when presses are allowed). Otherwise the top entry is removed.
    virtual void Back(bool isByKeyPressed);
    // A listener has finished with the key.
    virtual void Done() {}

    static void Register(Component& listener) {
        if (Instance != nullptr) {
            Instance->SetUp(listener);
        }
    }
    static void Pop() {
        if (Instance != nullptr) {
            Instance->Back(false);
        }
    }
    static void Release() {
        if (Instance != nullptr) {
            Instance->Done();
        }
    }
};
