#pragma once

#include "base/singleton_component.h"
#include "hud/spend_panel.h"
#include "platform/scene/ref.h"

// Asks whether to spend a hint on the level in play: one more cut of its solution is revealed.
class HintPanel : public ComponentBase<HintPanel, SingletonComponent<HintPanel, SpendPanel>> {
public:
    // Shows the count or the note by the stored hints.
    void Refresh() override;
    // Closes and spends the hint; nothing when no hint is left and the level's hint is not free.
    void UseHint();

    // True when a hint can be used now: one is left, or the level's hint is already bought.
    static bool CanUseHint();
};
