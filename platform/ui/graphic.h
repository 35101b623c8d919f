#pragma once

#include <optional>

#include "platform/core/color.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_rect.h"

// An interface renderer: drawn in canvas units in its node's RectTransform rect (the whole canvas without
// one), in its colour faded by the CanvasGroups above it. A raycast target takes presses for the
// interface.
class Graphic : public Renderer {
public:
    Color color;
    bool raycastTarget = true;
    // Set by the control that owns the graphic (a button's pressed or disabled look), over `color`.
    Color stateTint;

    Graphic() {
        screenSpace = true;
        sortingLayer = INTERFACE_LAYER;
    }
    void Reflect(FieldVisitor& visitor) override;

    UIRect Rect() const;
    // The colour to draw with this frame.
    Color DrawColor() const;
    // Where the masks above let it draw; nothing when unmasked.
    std::optional<UIRect> Clip() const;
    // A live raycast target under the point, inside its masks, not let through by a CanvasGroup.
    bool IsHitBy(Vec2 canvasPoint) const;
};
