#include "platform/input/pointer.h"

namespace {
thread_local Pointer* currentPointer = nullptr;
}  // namespace

Pointer::Pointer() : previous_(currentPointer) {
    currentPointer = this;
}

Pointer::~Pointer() {
    if (currentPointer == this) {
        currentPointer = previous_;
    }
}

Pointer* Pointer::Current() {
    return currentPointer;
}

void Pointer::Press(Vec2 at) {
    if (sourcePressed_) {
        MoveTo(at);
        return;
    }
    sourcePressed_ = true;
    pending_.push_back({Kind::Press, at});
}

void Pointer::MoveTo(Vec2 at) {
    pending_.push_back({Kind::Move, at});
}

void Pointer::Release() {
    if (!sourcePressed_) {
        return;
    }
    sourcePressed_ = false;
    pending_.push_back({Kind::Release, {}});
}

void Pointer::Latch() {
    down_ = false;
    up_ = false;
    bool moved = false;
    while (!pending_.empty()) {
        const Report report = pending_.front();
        if (report.kind == Kind::Move) {
            Place(report.at);
            moved = true;
            pending_.pop_front();
            continue;
        }
        if (moved) {
            return;
        }
        pending_.pop_front();
        if (report.kind == Kind::Press) {
            down_ = true;
            held_ = true;
            Place(report.at);
        } else {
            up_ = true;
            held_ = false;
        }
        return;
    }
}

void Pointer::Place(Vec2 at) {
    worldPosition_ = at;
    canvasPosition_ = at;
}
