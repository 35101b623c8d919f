#pragma once

#include "platform/render/renderer.h"

// What the menu shows until its mode and level lists are drawn: the game's name, the default mode and a
// play button for its highest open level; a tap anywhere starts that level. Without it a returning player
// would land on an empty screen.
class MenuStandIn : public ComponentBase<MenuStandIn, Renderer> {
public:
    MenuStandIn();
    void Update() override;
    void Draw(DrawContext& context) const override;
};
