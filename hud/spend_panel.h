#pragma once

#include "interface/panel.h"
#include "platform/scene/ref.h"

class Button;
class Node;
class Text;

// A heads-up dialog that offers to spend one of the player's hints or skips: cutting waits while it is
// open, and the heads-up panel takes presses again once it has closed.
class SpendPanel : public Panel {
public:
    static constexpr float OPEN_VOLUME = 1.0f;

    // Set in the scene: the count shown while some are left, the note shown when none can be used.
    Ref<Node> icon;
    Ref<Text> countText;
    Ref<Node> emptyNote;
    Ref<Button> useButton;

    void Active() override;
    void Close() override;
    void Deactive() override;

protected:
    // Shows `total` left, and whether one can be spent now.
    void ShowCount(int total, bool usable);
};
