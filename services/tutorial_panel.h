#pragma once

#include "base/game_mode.h"
#include "base/singleton_component.h"
#include "interface/panel.h"

// Local stand-in: the tutorial pages: a mode's first page, the page on blocks that cannot be cut and the
// rewind page. The pages have no pictures yet, so none of them opens: an empty page would hold the back key
// and cover nothing.
class TutorialPanel : public ComponentBase<TutorialPanel, SingletonComponent<TutorialPanel, Panel>> {
public:
    virtual void Show(GameMode mode) { (void)mode; }
    virtual void ShowNoCutBlock() {}
    // The page on the rewind button; it stays until the player closes it.
    virtual void SetUpRewindTut() {}
    // The player made the cut the page asked for.
    virtual void MarkDone() {}
};
