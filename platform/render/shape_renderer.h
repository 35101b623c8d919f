#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/render/renderer.h"
#include "platform/scene/field_visitor.h"

// Fills its node's shape (a cut piece's or the ground's mesh, else its collision shape) with a soft
// vertical shade and a thin darker edge. The fill is `color` times the shape's own colour: the PieceMesh's
// fill colour, else the SliceableBody's, so a block and the pieces cut from it match.
class ShapeRenderer : public ComponentBase<ShapeRenderer, Renderer> {
public:
    static constexpr float DEFAULT_EDGE_WIDTH = 0.035f;
    // How much of the fill an automatic edge colour keeps.
    static constexpr float EDGE_DARKENING = 0.65f;

    Color color;
    float edgeWidth = DEFAULT_EDGE_WIDTH;
    // Fully transparent means "the fill, darkened".
    Color edgeColor{0.0f, 0.0f, 0.0f, 0.0f};

    ShapeRenderer();
    void Reflect(FieldVisitor& visitor) override;
    void Draw(DrawContext& context) const override;

    // The fill colour at a height in the world: lighter above, a little darker below, the same for every
    // piece at that height so the pieces of a cut line up.
    static Color Shade(Color fill, float worldY);

private:
    // The collider outlines last triangulated; triangulating again only when they change.
    void RefreshTriangles(const std::vector<Path2>& outlines) const;
    Color Fill() const;

    mutable std::vector<Path2> cachedOutlines_;
    mutable std::vector<Vec2> cachedPoints_;
    mutable std::vector<int> cachedIndices_;
};
