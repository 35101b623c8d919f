#pragma once

#include "level/objects/pop_timer.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"

class Node;
class StarBox;

// Draws a star box from its drawing state: the box in its colour with a lighter face at child 0, the goal
// icon at child 1, a rescue box's stick figure and sign at child 2, each with its node's scale, so the
// appear animation grows them. A box waiting in a goal zone wobbles; a delivered one pops away.
class StarBoxView : public ComponentBase<StarBoxView, Renderer> {
public:
    static constexpr float POP_TIME = 0.18f;

    StarBoxView();
    void Draw(DrawContext& context) const override;

private:
    void DrawBox(DrawContext& context, const StarBox& box, float grow, float alpha) const;
    void DrawIcon(DrawContext& context, const StarBox& box, float grow, float alpha) const;
    void DrawFigure(DrawContext& context, const StarBox& box) const;
    float Side() const;

    mutable PopTimer pop_{POP_TIME};
    // The rescue figure, kept once seen so it is still drawn after it has jumped out of the box.
    mutable Ref<Node> figure_;
};
