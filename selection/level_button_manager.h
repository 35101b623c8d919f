#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ModeButton;
class ModeButtonManager;

// The level list of one mode: a scrolling grid of level buttons in chapters of 16.
class LevelButtonManager : public ComponentBase<LevelButtonManager> {
public:
    Ref<ModeButtonManager> modeButtonManager;

    virtual void SetUp(ModeButton& modeButton);
    virtual void Show(bool first);
    virtual void Deactive();
    // Back to the mode list.
    virtual void Close();
};
