#pragma once

#include "app/data.h"
#include "app/game_mode.h"
#include "app/i_on_purchased.h"
#include "app/level_data.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class ModeButtonManager;

// One card of the mode list: the mode's name, its finished levels, a progress bar and either its current
// level (an open mode) or a lock.
class ModeButton : public ComponentBase<ModeButton>, public IOnPurchased {
public:
    GameMode mode = GameMode::MoveTheBox;
    Data data;
    Ref<ModeButtonManager> buttonManager;
    // The cards of the following and preceding mode; none at the ends.
    Ref<ModeButton> next;
    Ref<ModeButton> previous;
    bool isLocked = true;
    // The mode's highest open level; set only while the mode is open.
    LevelDataPtr currentLevel;

    // The mode-lock dialog, telling which level of which mode opens this one.
    virtual void ShowConfirmPurchasePanel();
    void OnPurchased() override;
    void OnCancelled() override {}
};
