#pragma once

#include <string_view>

#include "platform/anim/animation_event_receiver.h"
#include "platform/scene/component.h"

// Hides its panel when the closing animation has played (the "Deactive" event).
class PanelCloser : public ComponentBase<PanelCloser>, public AnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view function) override;
};
