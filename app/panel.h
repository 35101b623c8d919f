#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

// A dialog panel: its node is switched on while it is open, so a step that must follow the panel can
// wait until the node is off again.
class Panel : public Component {
public:
    // Called once by the application controller when the scene starts: panels begin closed.
    virtual void Init() { node().SetActive(false); }
    virtual void Active() { node().SetActive(true); }
    virtual void Close() { node().SetActive(false); }
    bool IsShown() const { return node().activeSelf(); }
};
