#pragma once

// A scene being made in the background, a piece each frame. Its progress stops at READY_PROGRESS until the
// caller allows the new scene to take over; then the operation finishes it and is done.
class SceneLoadOperation {
public:
    static constexpr float READY_PROGRESS = 0.9f;

    virtual ~SceneLoadOperation() = default;

    // 0..1: READY_PROGRESS once everything but the switch is made, 1 when done.
    virtual float progress() const = 0;
    virtual bool isDone() const = 0;
    // Does the next piece of work; the holder calls it once a frame.
    virtual void Advance() = 0;

    bool allowSceneActivation = false;
};
