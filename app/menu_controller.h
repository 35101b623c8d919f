#pragma once

#include "app/singleton_component.h"
#include "platform/scene/node.h"

// The menu root: the mode list or the level list of the current mode.
class MenuController : public ComponentBase<MenuController, SingletonComponent<MenuController>> {
public:
    virtual void Init() {}
    // `first` opens on the level list of the current mode, otherwise on the mode list.
    virtual void SetUp(bool first) { (void)first; }
    virtual void Show() { node().SetActive(true); }
    virtual void Hide() { node().SetActive(false); }
    virtual void Clean() {}
};
