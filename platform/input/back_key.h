#pragma once

#include "platform/core/thread_current.h"

// The phone's back key (Escape on a desktop). A source reports presses; the game latches them at the start
// of each frame, one press per frame, so two quick presses are two frames with "pressed".
class BackKey : public ThreadCurrent<BackKey> {
public:
    BackKey() = default;
    BackKey(const BackKey&) = delete;
    BackKey& operator=(const BackKey&) = delete;

    void Press() { ++pending_; }
    // The frame's input phase.
    void Latch();
    // Pressed this frame.
    bool pressed() const { return pressed_; }

    // The back key made last on this thread (the running game's), or null.
    static BackKey* Current();

private:
    int pending_ = 0;
    bool pressed_ = false;
};
