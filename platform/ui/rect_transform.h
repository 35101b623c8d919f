#pragma once

#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

// Where an interface node sits within its parent's rect (the nearest parent with a RectTransform, else
// the canvas). The anchors pick a part of the parent's rect (0..1 each way); `sizeDelta` is added to the
// anchored part's size and `anchoredPosition` places the pivot from the anchors' point under the pivot.
// The node's Transform also counts: its local position shifts the rect and its local scale grows it about
// the pivot, so the animations and tweens that move and scale nodes work on interface nodes too. A scale
// also scales everything below the node.
class RectTransform : public ComponentBase<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.0f, 100.0f};

    void Reflect(FieldVisitor& visitor) override;

    // The rect on the canvas, in canvas units.
    UIRect Rect() const;
    bool Contains(Vec2 canvasPoint) const { return Rect().Contains(canvasPoint); }

    // The nearest RectTransform above this node, or null when it is laid out on the canvas.
    RectTransform* ParentRect() const;

    // Anchors at the parent's corners with no size difference: the node covers its parent.
    void Stretch();

private:
    // Canvas point = layout point * scale + offset.
    struct Mapping {
        Vec2 scale{1.0f, 1.0f};
        Vec2 offset;
        Vec2 Apply(Vec2 point) const { return {point.x * scale.x + offset.x, point.y * scale.y + offset.y}; }
    };

    // The rect before any scale, in the layout space of the parent, and the way from this node's layout
    // space to the canvas (its own and its parents' scales); one walk up the parents gives both.
    struct Resolved {
        UIRect layout;
        Mapping toCanvas;
    };
    Resolved Resolve() const;
};
