#pragma once

#include "platform/anim/animation_event_receiver.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Node;

// Sounds the title animation asks for at its keyed frames.
class TitleOpenning : public ComponentBase<TitleOpenning>, public AnimationEventReceiver {
public:
    // The blink is heard only while the title's scroll view is below this height (or when there is none).
    static constexpr float BLINK_BELOW = 317.0f;

    Ref<Node> scrollView;

    void Reflect(FieldVisitor& visitor) override { visitor.Field("scrollView", scrollView); }

    void BlinkSFX();
    void CutSFX();
    bool OnAnimationEvent(std::string_view function) override;
};
