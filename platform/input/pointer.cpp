/*
 * Queues what the source reports and plays it back in order, one Latch at a time. sourcePressed_
 * follows the source immediately, while held_ follows the playback, so they can differ while
 * reports wait.
 */
#include "platform/input/pointer.h"

Pointer* Pointer::Current() {
    return Latest();
}

void Pointer::Press(Vec2 world, Vec2 canvas) {
    if (sourcePressed_) {
        MoveTo(world, canvas);
        return;
    }
    sourcePressed_ = true;
    pending_.push_back({Kind::Press, world, canvas});
}

void Pointer::MoveTo(Vec2 world, Vec2 canvas) {
    pending_.push_back({Kind::Move, world, canvas});
}

void Pointer::Release() {
    if (!sourcePressed_) {
        return;
    }
    sourcePressed_ = false;
    // The positions stay empty because Latch does not place a release; the pointer remains where
    // it was.
    pending_.push_back({Kind::Release, {}, {}});
}

void Pointer::Latch() {
    down_ = false;
    up_ = false;
    bool moved = false;
    while (!pending_.empty()) {
        const Report report = pending_.front();
        if (report.kind == Kind::Move) {
            Place(report);
            moved = true;
            pending_.pop_front();
            continue;
        }
        // The press or release stays queued for the next call, so Move, Move, Press takes two
        // frames.
        if (moved) {
            return;
        }
        pending_.pop_front();
        if (report.kind == Kind::Press) {
            down_ = true;
            held_ = true;
            Place(report);
        } else {
            up_ = true;
            held_ = false;
        }
        return;
    }
}

void Pointer::Place(const Report& report) {
    worldPosition_ = report.world;
    canvasPosition_ = report.canvas;
}
