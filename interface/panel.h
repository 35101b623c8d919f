#pragma once

#include <string_view>

#include "base/i_on_back.h"
#include "platform/anim/animation_event_receiver.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

// A dialog panel: its node is switched on while it is open, so a step that must follow the panel can
// wait until the node is off again. It closes through its Animator's "Close" state, whose last event
// "Deactive" switches it off; a panel without an Animator switches off at once.
class Panel : public Component, public IOnBack, public AnimationEventReceiver {
public:
    static constexpr float POP_UP_VOLUME = 0.6f;

    // Releases the back key and switches the panel off.
    virtual void Deactive();
    virtual void Refresh() {}
    virtual void Active();
    // Called once by the application controller when the scene starts: panels begin closed.
    virtual void Init() { node().SetActive(false); }
    virtual void Back();
    // Back, and the panel leaves the back-key stack.
    virtual void Close();
    void OnBack() override { Back(); }
    bool OnAnimationEvent(std::string_view function) override;

    bool IsShown() const { return node().activeSelf(); }

protected:
    // The "Close" animation, or Deactive at once when there is no running Animator to end it.
    void PlayClose();
};
