/*
 * Strokes the outlines found for the node in one untextured batch, looking them up anew on each
 * draw so that a changed shape shows at once.
 */
#include "platform/render/outline_renderer.h"

#include <vector>

#include "platform/render/drawn_outline.h"
#include "platform/render/path_stroke.h"
#include "platform/scene/node.h"

OutlineRenderer::OutlineRenderer() {
    sortingLayer = WORLD_LAYER;
    // Draws after batches of order 0 in the same layer, which would otherwise be able to cover the
    // line.
    sortingOrder = 1;
}

void OutlineRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    visitor.Field("color", color);
    visitor.Field("width", width);
}

void OutlineRenderer::Draw(DrawContext& context) const {
    const std::vector<Path2> outlines = DrawnOutlines(node());
    if (outlines.empty() || width <= 0.0f) {
        return;
    }
    const Affine2 world = transform().WorldMatrix();
    context.list.Begin(sortKey(), 0);
    for (const Path2& outline : outlines) {
        // Half the width goes to each side of the outline.
        StrokeClosedPath(context.list, outline, world, width * 0.5f, width * 0.5f, color);
    }
}
