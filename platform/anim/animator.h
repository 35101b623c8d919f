#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/anim/animator_controller.h"
#include "platform/scene/component.h"

// Runs an AnimatorController on its node: named triggers and flags move it between states, each state poses
// the node's children through its curves and calls animation events at its keyed times. It begins in the
// first state each time it is enabled or given a new controller. It runs in LateUpdate, so a trigger set in
// Update or in a routine counts in the same frame.
class Animator : public ComponentBase<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;
    // Panels keep animating while the game's time is frozen.
    bool unscaledTime = false;

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("speed", speed);
        visitor.Field("unscaledTime", unscaledTime);
    }

    // A trigger stays set until a transition uses it, it is reset or the animator is disabled.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Jumps to the start of a state; an unknown state is logged and ignored.
    void Play(std::string_view stateName);

    // "" before the animator has run.
    const std::string& CurrentState() const;
    // Time in the current state over its duration; goes past 1 (one more per lap for a looping state).
    float NormalizedTime() const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Starts over in the first state when the controller is new (set after the animator was enabled).
    void Prepare();
    void Enter(const AnimatorState& state);
    bool TakeParameterTransition();
    void TakeExitTransition();
    void Advance(float seconds);
    void FireEvents(float from, float to);
    void Dispatch(const std::string& function);
    bool IsCurrent(uint64_t entry) const;

    std::shared_ptr<const AnimatorController> running_;
    const AnimatorState* state_ = nullptr;
    float time_ = 0.0f;
    // Normalized time up to which events have been called.
    float firedTo_ = 0.0f;
    // Counts state entries, so events stop when one of them changes the state.
    uint64_t entries_ = 0;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> flags_;
};
