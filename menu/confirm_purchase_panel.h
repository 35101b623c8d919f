#pragma once

#include <string>
#include <vector>

#include "base/game_mode.h"
#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"

class Button;
class Text;
class UIImage;

// The mode-lock dialog: which level of which mode opens the locked mode, with a button that goes and plays
// the mode leading there.
class ConfirmPurchasePanel
    : public ComponentBase<ConfirmPurchasePanel, SingletonComponent<ConfirmPurchasePanel, Panel>> {
public:
    static constexpr float ACCEPT_VOLUME = 0.6f;

    // Must implement IOnPurchased.
    Ref<Component> listener;
    int price = 0;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> buyButtonText;
    Ref<UIImage> iconImage;
    // The disc behind the icon, in the locked mode's colour.
    Ref<UIImage> panelImage;
    // The picture of each mode, by mode.
    std::vector<std::string> modeIconAvailable;
    Ref<Button> b;

    // `index` is the locked mode; `panelIndex` the kind of panel (0, the only one drawn).
    virtual void Show(Component& purchaseListener, const std::string& title, int modePrice, int index,
                      int panelIndex);
    void OnAccept();
    void OnCancel();

    // The description for locked mode `index`: which level of which mode opens it.
    static std::string Description(int index);
    // The mode whose level opens `locked` early: the one before it, but MoveTheBox for KillThemAll (its
    // level 127 opens KillThemAll; level 127 of DestroyTheShapes opens nothing).
    static GameMode OpenedFrom(GameMode locked);
};
