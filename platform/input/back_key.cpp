#include "platform/input/back_key.h"

namespace {
thread_local BackKey* currentBackKey = nullptr;
}  // namespace

BackKey::BackKey() : previous_(currentBackKey) {
    currentBackKey = this;
}

BackKey::~BackKey() {
    if (currentBackKey == this) {
        currentBackKey = previous_;
    }
}

BackKey* BackKey::Current() {
    return currentBackKey;
}

void BackKey::Latch() {
    pressed_ = pending_ > 0;
    if (pressed_) {
        --pending_;
    }
}
