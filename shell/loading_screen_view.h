#pragma once

#include "platform/render/renderer.h"
#include "platform/scene/ref.h"

class LoadingBar;
class LoadingLabel;
class Node;
class Tint;

// Draws the loading screen on the interface canvas: the tinted background with its soft decorations, the
// game's mark (a block cut in two), the loading bar filling with the loader's track, the label under it, and
// the fade of the transition over everything.
class LoadingScreenView : public ComponentBase<LoadingScreenView, Renderer> {
public:
    Ref<Tint> background;
    Ref<LoadingBar> bar;
    Ref<LoadingLabel> label;
    Ref<Node> panel;
    Ref<Tint> transition;

    LoadingScreenView();
    void Draw(DrawContext& context) const override;

private:
    void DrawDecorations(DrawContext& context) const;
    void DrawMark(DrawContext& context) const;
    void DrawBar(DrawContext& context) const;
    void DrawLabel(DrawContext& context) const;
    void DrawTransition(DrawContext& context) const;
};
