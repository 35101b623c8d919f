#pragma once

#include "base/game_mode.h"
#include "base/level_data.h"
#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"

class Text;
class UIImage;

// Announces a newly opened mode; accepting it plays that mode's level next.
class ModeUnlockedPanel
    : public ComponentBase<ModeUnlockedPanel, SingletonComponent<ModeUnlockedPanel, Panel>> {
public:
    LevelDataPtr nextLevel;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> acceptText;
    // The new mode's picture on a disc of its colour.
    Ref<UIImage> iconImage;
    Ref<UIImage> iconPanel;

    // Opens the panel for `current` with level `level` of that mode as the offer.
    virtual void Show(GameMode current, int level);
    // The flow controller goes on with the offered level.
    void OnAccept();
    // The flow controller goes on with the level it was going to play.
    void OnCancel() { Close(); }

    static Node* Open(GameMode current, int level) {
        if (Instance == nullptr) {
            return nullptr;
        }
        Instance->Show(current, level);
        return &Instance->node();
    }
};
