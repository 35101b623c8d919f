#pragma once

#include "platform/anim/animation_event_receiver.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

// The transition played just before the game scene takes over; it hides itself when it ends.
class LoadingTransition : public ComponentBase<LoadingTransition>, public AnimationEventReceiver {
public:
    void Deactive() { node().SetActive(false); }

    bool OnAnimationEvent(std::string_view function) override {
        if (function != "Deactive") {
            return false;
        }
        Deactive();
        return true;
    }
};
