#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class LevelButtonManager;
class ModeButton;

// The mode list: one card per game mode, in a vertical scroll.
class ModeButtonManager : public ComponentBase<ModeButtonManager> {
public:
    std::vector<Ref<ModeButton>> listBtn;
    Ref<ModeButton> currentSelectedModeButton;
    Ref<LevelButtonManager> levelButtonManager;

    virtual void Show();
    virtual void Clean();
};
