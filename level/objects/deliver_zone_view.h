#pragma once

#include "platform/core/affine2.h"
#include "platform/render/renderer.h"

class BoxCollider2D;
class DeliverZone;

// Draws a goal zone from its drawing state: a see-through fill of its box in its colour, a dashed outline
// of the zone's line width whose dashes travel with the line's texture offset (backwards while it waits,
// forwards while a box is being delivered), and the level's goal icon on a badge at the icon node, which
// breathes with that node's scale.
class DeliverZoneView : public ComponentBase<DeliverZoneView, Renderer> {
public:
    // The outline's texture repeats once per this many metres, DASHES times.
    static constexpr float TILE_LENGTH = 1.0f;
    static constexpr int DASHES = 3;
    static constexpr float DASH_SHARE = 0.6f;
    static constexpr float BADGE_SIZE = 0.9f;

    DeliverZoneView();
    void Draw(DrawContext& context) const override;

private:
    const BoxCollider2D* Box(const DeliverZone& zone) const;
    void DrawFill(DrawContext& context, const DeliverZone& zone, const Affine2& at, Vec2 size) const;
    void DrawOutline(DrawContext& context, const DeliverZone& zone, const Affine2& at, Vec2 size) const;
    void DrawIcon(DrawContext& context, const DeliverZone& zone) const;
};
