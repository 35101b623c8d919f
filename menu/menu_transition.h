#pragma once

#include <vector>

#include "platform/anim/animation_event_receiver.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class Node;

// The end of the menu's entry animation: the menu's own animations and its scroll list come to life, the
// entry buzz stops and the entry animation switches itself off.
class MenuTransition : public ComponentBase<MenuTransition>, public AnimationEventReceiver {
public:
    std::vector<Ref<Component>> anis;
    Ref<Component> rect;
    Ref<Node> buzzSFX;
    Ref<Component> animator;

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("anis", anis);
        visitor.Field("rect", rect);
        visitor.Field("buzzSFX", buzzSFX);
        visitor.Field("animator", animator);
    }

    void OnTransitionEnd();
    bool OnAnimationEvent(std::string_view function) override;
};
