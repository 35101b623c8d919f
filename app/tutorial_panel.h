#pragma once

#include "app/game_mode.h"
#include "app/panel.h"
#include "app/singleton_component.h"

// The tutorial pages: a mode's first page and the page on blocks that cannot be cut.
class TutorialPanel : public ComponentBase<TutorialPanel, SingletonComponent<TutorialPanel, Panel>> {
public:
    virtual void Show(GameMode mode) {
        (void)mode;
        Active();
    }
    virtual void ShowNoCutBlock() { Active(); }
    // The player made the cut the page asked for.
    virtual void MarkDone() {}
};
