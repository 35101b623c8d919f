#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton_component.h"
#include "platform/scene/ref.h"

// The back-key stack: the key goes to the listener on top. A listener is pushed one frame after it asks,
// so the press that opened it cannot also close it. The menu root stays at the bottom for good.
class BackButton : public ComponentBase<BackButton, SingletonComponent<BackButton>> {
public:
    // After a press the key is ignored this long: longer over the game view, whose leaving takes a while.
    static constexpr float GAME_WAIT = 1.5f;
    static constexpr float PANEL_WAIT = 0.4f;

    static inline thread_local bool canPress = true;

    std::vector<Ref<Component>> listeners;
    // Seconds during which the key is ignored.
    float timer = 0.0f;

    void Awake() override;
    void Update() override;

    // `listener` must implement IOnBack.
    virtual void SetUp(Component& listener);
    // Hides the top listener (by the key it hears OnBack first) and pops it, unless it is the menu.
    virtual void Back(bool isByKeyPressed);
    // A listener has finished with the key.
    virtual void Done();
    // `listener` closes: a push it asked for in this frame is dropped, otherwise the top entry goes.
    void Close(Component& listener);
    bool IsPending(const Component& listener) const;

    // "Name (ClassName)", the form the stack rules read.
    static std::string TextForm(const Component& listener);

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
    static void Pop(Component& closing) {
        if (Instance != nullptr) {
            Instance->Close(closing);
        }
    }
    static void Release() {
        if (Instance != nullptr) {
            Instance->Done();
        }
    }

private:
    struct Pending {
        Ref<Component> listener;
        uint64_t frame;
    };

    void PushDue();
    void DropDestroyed();
    bool Contains(const Component& listener) const;

    std::vector<Pending> pending_;
};
