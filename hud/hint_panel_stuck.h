#pragma once

#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"

class Button;
class Text;

// The offer made to a player who seems stuck: a hint or a skip, side by side.
class HintPanel_Stuck : public ComponentBase<HintPanel_Stuck, SingletonComponent<HintPanel_Stuck, Panel>> {
public:
    static constexpr float SOUND_VOLUME = 1.0f;

    // Set in the scene: each side's count, shown while some are left, and its button.
    Ref<Node> hintIcon;
    Ref<Text> hintCountText;
    Ref<Button> hintButton;
    Ref<Node> skipIcon;
    Ref<Text> skipCountText;
    Ref<Button> skipButton;

    void Active() override;
    void Refresh() override;
    void ShowHint();
    void Skip();
    void Close() override;

private:
    // The player left through one of the offers.
    static void MarkUsingHint();
};
