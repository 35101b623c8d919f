#pragma once

#include "platform/render/renderer.h"

// Draws the heads-up line of the level in play (its mode in the mode's colour and its number) and, once the
// level is won, the result notice with its stars and the invitation to tap on. It stands in for the full
// heads-up and result panels.
class GameUIView : public ComponentBase<GameUIView, Renderer> {
public:
    GameUIView();
    void Draw(DrawContext& context) const override;

private:
    void DrawTitle(DrawContext& context) const;
    void DrawResult(DrawContext& context) const;
};
