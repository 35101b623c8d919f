#pragma once

#include <string_view>

// A component that answers animation events. An Animator hands each event (a function name keyed at a
// time of a state) to every receiver on its own node.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // True when this component knows the function.
    virtual bool OnAnimationEvent(std::string_view function) = 0;
};
