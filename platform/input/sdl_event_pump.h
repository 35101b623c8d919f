#pragma once

#include <functional>

#include "platform/core/vec2.h"

class BackKey;
class Pointer;

// Turns the window's events into the game's input: mouse and touch as one pointer, Escape and the phone's
// back key as the back key, focus changes (a phone's app switch included). The caller maps pixels of the
// drawing target to world and canvas positions, since only it knows the camera and the letterbox.
class SdlEventPump {
public:
    struct PixelMapping {
        std::function<Vec2(Vec2 pixel)> toWorld;
        std::function<Vec2(Vec2 pixel)> toCanvas;
    };

    // What the frame's events asked of the window itself.
    struct Requests {
        bool quit = false;
        bool toggleFullscreen = false;
        // Focus changed this frame to this value.
        bool focusChanged = false;
        bool focused = true;
    };

    SdlEventPump(Pointer& pointer, BackKey& backKey) : pointer_(pointer), backKey_(backKey) {}

    // Takes every pending event.
    Requests Pump(const PixelMapping& mapping);

private:
    void Report(int kind, Vec2 pixel, const PixelMapping& mapping);

    Pointer& pointer_;
    BackKey& backKey_;
    // The touch that drives the pointer; others are ignored until it lifts.
    long long activeFinger_ = -1;
};
