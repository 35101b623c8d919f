/*
 * Handles back requests on the listener stack: a key press leaves the stack unchanged, and an
 * empty stack ignores both kinds of call.
 */
#include "app/back_button.h"

#include "app/i_on_back.h"

void BackButton::Back(bool isByKeyPressed) {
    if (listeners.empty()) {
        return;
    }
    if (!isByKeyPressed) {
        listeners.pop_back();
        return;
    }
    if (auto* listener = dynamic_cast<IOnBack*>(listeners.back().Get()); canPress && listener != nullptr) {
        listener->OnBack();
    }
}
