#pragma once

#include "app/panel.h"
#include "app/singleton_component.h"
#include "platform/scene/ref.h"

class Button;
class Text;

// Asks whether to spend a hint on the level in play: one more cut of its solution is revealed.
class HintPanel : public ComponentBase<HintPanel, SingletonComponent<HintPanel, Panel>> {
public:
    static constexpr float OPEN_VOLUME = 1.0f;

    // Set in the scene: the count shown while hints are left, the note shown when none are.
    Ref<Node> icon;
    Ref<Text> countText;
    Ref<Node> emptyNote;
    Ref<Button> useButton;

    void Active() override;
    // Shows the count or the note by the stored hints.
    void Refresh() override;
    // Closes and spends the hint; nothing when no hint is left and the level's hint is not free.
    void UseHint();
    void Close() override;
    void Deactive() override;

    // True when a hint can be used now: one is left, or the level's hint is already bought.
    static bool CanUseHint();
};
