/*
 * Keeps the stack of components that hear the back key. SetUp queues a request with its frame
 * number, and a later Update moves it onto the stack. A press needs both an expired timer and
 * canPress, which the press itself clears and Done sets again. Back then tells the top listener
 * and pops it, while Close first looks among the requests still waiting. Destroyed listeners are
 * swept out before the top is used.
 */
#include "interface/back_button.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/i_on_back.h"
#include "platform/engine/game.h"
#include "platform/input/back_key.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"

namespace {

uint64_t FrameCount() {
    return Game::Current() != nullptr ? Game::Current()->clock().frameCount() : 0;
}

// Falls back to the raw type name when demangling fails. __cxa_demangle returns a malloc'd buffer,
// hence the std::free deleter.
std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      &std::free);
    return status == 0 && plain != nullptr ? plain.get() : mangled;
}

// Searches the node name and the class name alike, so a node called "Game View" matches "Game"
// whatever its class. Renaming either one can change how the key behaves.
bool Names(const Component& listener, const char* word) {
    return BackButton::TextForm(listener).find(word) != std::string::npos;
}

}  // namespace

void BackButton::Awake() {
    if (Instance == nullptr) {
        Instance = this;
        canPress = true;
    }
}

// Real time: the key must still work while the game's time is frozen behind a panel.
void BackButton::Update() {
    PushDue();
    DropDestroyed();
    if (timer > 0.0f) {
        // Without a running game the timer subtracts itself and drops to 0 at once.
        timer -= Game::Current() != nullptr ? Game::Current()->clock().unscaledDeltaTime() : timer;
        return;
    }
    const BackKey* key = BackKey::Current();
    if (listeners.empty() || !canPress || key == nullptr || !key->pressed()) {
        return;
    }
    // Both locks are set before Back, because OnBack may call Release and so set canPress again;
    // clearing it afterwards would undo that. The wait is also chosen now, while the top listener
    // is still on the stack.
    canPress = false;
    timer = Names(*listeners.back(), "Game") ? GAME_WAIT : PANEL_WAIT;
    Back(true);
}

// A listener already on the stack or waiting is left where it is, not raised to the top.
void BackButton::SetUp(Component& listener) {
    if (!Contains(listener) && !IsPending(listener)) {
        pending_.push_back({&listener, FrameCount()});
    }
}

void BackButton::Back(bool isByKeyPressed) {
    DropDestroyed();
    if (listeners.empty()) {
        canPress = true;
        return;
    }
    // A copy, because OnBack may change the vector and a reference into it could dangle.
    const Ref<Component> top = listeners.back();
    Log::Current().Debug("HIDING " + TextForm(*top));
    if (auto* listener = dynamic_cast<IOnBack*>(top.Get()); isByKeyPressed && listener != nullptr) {
        listener->OnBack();
    }
    // The listener may have closed itself while hearing the key; it is popped once.
    if (top && !Names(*top, "Menu") && !listeners.empty() && listeners.back() == top) {
        listeners.pop_back();
    }
}

void BackButton::Done() {
    if (!listeners.empty()) {
        canPress = true;
    }
}

void BackButton::Close(Component& listener) {
    const auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                      [&](const Pending& entry) { return entry.listener == &listener; });
    // A listener still waiting has no entry on the stack, so popping here would take the panel
    // beneath it instead.
    if (waiting != pending_.end()) {
        pending_.erase(waiting);
        return;
    }
    Back(false);
}

bool BackButton::IsPending(const Component& listener) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending& entry) { return entry.listener.Get() == &listener; });
}

std::string BackButton::TextForm(const Component& listener) {
    return listener.node().name + " (" + ClassName(listener) + ")";
}

void BackButton::PushDue() {
    const uint64_t frame = FrameCount();
    // The predicate also does the push. A request from frame 10 is kept during frame 10 and pushed
    // in frame 11; one whose listener has been destroyed is dropped without a push.
    std::erase_if(pending_, [&](const Pending& entry) {
        if (entry.frame >= frame) {
            return false;
        }
        if (entry.listener && !Contains(*entry.listener)) {
            listeners.push_back(entry.listener);
        }
        return true;
    });
}

void BackButton::DropDestroyed() {
    std::erase_if(listeners, [](const Ref<Component>& listener) { return !listener; });
}

bool BackButton::Contains(const Component& listener) const {
    return std::any_of(listeners.begin(), listeners.end(),
                       [&](const Ref<Component>& entry) { return entry.Get() == &listener; });
}
