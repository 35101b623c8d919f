#pragma once

#include "platform/core/affine2.h"
#include "platform/render/renderer.h"

// Draws a hazard zone: its box tiled, solid, with warning stripes in the zone's colour inside a darker frame.
class DeadZoneView : public ComponentBase<DeadZoneView, Renderer> {
public:
    // Metres of the box one stripe tile covers.
    static constexpr float TILE = 0.6f;
    static constexpr float FRAME = 0.07f;

    DeadZoneView();
    void Draw(DrawContext& context) const override;

private:
    void DrawStripes(DrawContext& context, const Affine2& at, Vec2 size, Color color) const;
    void DrawFrame(DrawContext& context, const Affine2& at, Vec2 size, Color color) const;
};
