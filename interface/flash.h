#pragma once

#include <vector>

#include "base/singleton_component.h"
#include "platform/core/vec2.h"
#include "platform/scene/ref.h"

class SpriteRenderer;
class Transform;

// The white screen flash that hides the switch to the next level, and the sideways camera kick of a
// retry or rewind.
class Flash : public ComponentBase<Flash, SingletonComponent<Flash>> {
public:
    static constexpr float FADE_IN = 0.3f;
    static constexpr float HOLD = 0.8f;
    static constexpr float FADE_OUT = 0.2f;
    // The kick: a fixed share of the way each frame for a while, then from the other side back home.
    static constexpr float KICK_TIME = 0.2f;
    static constexpr float KICK_STEP = 0.0167f;
    static constexpr float KICK_SHARE = 0.25f;
    static constexpr Vec2 KICK_OUT{-7.5f, 0.0f};
    static constexpr Vec2 KICK_IN{6.0f, 0.0f};

    // Full-screen pictures faded together; a plain white one is made on the first flash when none is given.
    std::vector<Ref<SpriteRenderer>> flashImage;

    void Reflect(FieldVisitor& visitor) override;

    void ActiveFlash() { DoFlash(); }
    void Active() { DoTransition(); }
    // Hides every flash picture.
    void Deactive();

    virtual void DoFlash();
    virtual void DoTransition();

    static void Flashing() {
        if (Instance != nullptr) {
            Instance->DoFlash();
        }
    }
    static void Transition() {
        if (Instance != nullptr) {
            Instance->DoTransition();
        }
    }

private:
    Routine FlashRoutine();
    Routine Fade(float to, float duration);
    Routine KickRoutine();
    void SetAlpha(float alpha);
    void MakeWhiteImage();
    static Transform* Rig();

    float alpha_ = 0.0f;
    RoutineId flashRoutine_ = 0;
    RoutineId fadeRoutine_ = 0;
    RoutineId kickRoutine_ = 0;
};
