#pragma once

#include "interface/panel.h"
#include "base/singleton_component.h"

// The rating prompt.
class Rate : public ComponentBase<Rate, SingletonComponent<Rate, Panel>> {
public:
    using Panel::Active;

    virtual void Active(bool fromMenu) {
        (void)fromMenu;
        Panel::Active();
    }
};
