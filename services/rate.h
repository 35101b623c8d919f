#pragma once

#include "base/singleton_component.h"
#include "interface/panel.h"

// Local stand-in: the rating prompt. Its panel has no look yet.
class Rate : public ComponentBase<Rate, SingletonComponent<Rate, Panel>> {
public:
    using Panel::Active;

    virtual void Active(bool fromMenu) {
        (void)fromMenu;
        Panel::Active();
    }
};
