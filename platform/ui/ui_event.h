#pragma once

#include <functional>
#include <utility>
#include <vector>

// Listeners an interface control calls, such as a button's click.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    // Calls a copy of the list, so a listener may add or remove listeners (or close the panel) safely.
    void Invoke(Args... args) const {
        const std::vector<Listener> calling = listeners_;
        for (const Listener& listener : calling) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};
