#pragma once

#include "app/panel.h"
#include "app/singleton_component.h"
#include "platform/scene/ref.h"

class Button;
class Text;

// Asks whether to spend a skip on the level in play: it is finished at once, without stars.
class SkipPanel : public ComponentBase<SkipPanel, SingletonComponent<SkipPanel, Panel>> {
public:
    static constexpr float OPEN_VOLUME = 1.0f;

    // Set in the scene: the count shown while skips are left, the note shown when none are.
    Ref<Node> icon;
    Ref<Text> countText;
    Ref<Node> emptyNote;
    Ref<Button> useButton;

    void Active() override;
    // Shows the count or the note by the stored skips.
    void Refresh() override;
    // Closes and spends the skip; nothing when no skip is left.
    void UseSkip();
    void Close() override;
    void Deactive() override;
};
