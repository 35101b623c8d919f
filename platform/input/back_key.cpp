/*
 * Turns the count of waiting presses into a per-frame flag, spending one per latch.
 */
#include "platform/input/back_key.h"

BackKey* BackKey::Current() {
    return Latest();
}

void BackKey::Latch() {
    pressed_ = pending_ > 0;
    if (pressed_) {
        --pending_;
    }
}
