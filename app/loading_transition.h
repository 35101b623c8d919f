#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"

// The transition played just before the game scene takes over; it hides itself when it ends.
class LoadingTransition : public ComponentBase<LoadingTransition> {
public:
    void Deactive() { node().SetActive(false); }
};
