#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/curve_binding.h"

// One state of an animation controller. A state that does not loop and names `next` moves on to it once
// played to its end.
struct AnimatorState {
    std::string name;
    float duration = 1.0f;
    bool loop = false;
    std::string next;
    // Keyed in seconds of the state.
    std::vector<CurveBinding> curves;
};

// A move to state `to`, from state `from` ("" for any state), taken when its trigger is set (the trigger is
// used up) or when its flag holds `value`. A flag never moves a state onto itself.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string flag;
    bool value = true;
};

// A function called when state `state` passes `normalizedTime` (0 at its start, 1 at its end).
struct AnimationEvent {
    std::string state;
    float normalizedTime = 0.0f;
    std::string function;
};

// The states, transitions and events that the animators of one kind of object share. The first state is
// where an animator begins.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimationEvent> events;

    const AnimatorState* FindState(std::string_view name) const {
        for (const AnimatorState& state : states) {
            if (state.name == name) {
                return &state;
            }
        }
        return nullptr;
    }
};
