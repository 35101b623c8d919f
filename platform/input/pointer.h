#pragma once

#include <deque>

#include "platform/core/thread_current.h"
#include "platform/core/vec2.h"

// Mouse and touch as one pointer. An input source (the window's events, a test, a scenario script) reports
// what the pointer did; the game latches those reports at the start of each frame, so everything in a frame
// sees the same state. A press reads as "down" in exactly one frame and a release as "up" in exactly one
// frame, even when the source reports both before the game takes its next frame.
class Pointer : public ThreadCurrent<Pointer> {
public:
    Pointer() = default;
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    // The source's side. A press while already pressed moves the pointer; a release without a press is
    // ignored. A source that knows the screen gives both the world and the canvas position; one position is
    // taken as both.
    void Press(Vec2 world, Vec2 canvas);
    void MoveTo(Vec2 world, Vec2 canvas);
    void Press(Vec2 at) { Press(at, at); }
    void MoveTo(Vec2 at) { MoveTo(at, at); }
    void Release();

    // The frame's input phase. A frame takes either the moves reported up to the next press or release, or
    // that one press or release: a drag's last position is seen before its release, and a press is seen where
    // it happened.
    void Latch();

    // Went down this frame.
    bool down() const { return down_; }
    // Is down this frame, the frame it went down included and the frame it went up not.
    bool held() const { return held_; }
    // Went up this frame.
    bool up() const { return up_; }
    // Where the pointer is in the world.
    Vec2 worldPosition() const { return worldPosition_; }
    // Where the pointer is on the interface canvas (360 units wide, origin bottom left).
    Vec2 canvasPosition() const { return canvasPosition_; }

    // The pointer made last on this thread (the running game's), or null.
    static Pointer* Current();

private:
    enum class Kind { Press, Move, Release };
    struct Report {
        Kind kind;
        Vec2 world;
        Vec2 canvas;
    };

    void Place(const Report& report);

    std::deque<Report> pending_;
    bool sourcePressed_ = false;
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    Vec2 worldPosition_;
    Vec2 canvasPosition_;
};
