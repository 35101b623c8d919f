#pragma once

#include "base/singleton_component.h"
#include "hud/spend_panel.h"
#include "platform/scene/ref.h"

// Asks whether to spend a skip on the level in play: it is finished at once, without stars.
class SkipPanel : public ComponentBase<SkipPanel, SingletonComponent<SkipPanel, SpendPanel>> {
public:
    // Shows the count or the note by the stored skips.
    void Refresh() override;
    // Closes and spends the skip; nothing when no skip is left.
    void UseSkip();
};
