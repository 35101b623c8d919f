/*
 * Turns a node's outlines into shaded triangles and an optional edge stroke in the draw list. Draw
 * uses the piece's own mesh when it has vertices, and otherwise triangles that RefreshTriangles
 * caches from the outlines. Points stay in the node's space until they are added, so moving or
 * turning the node does not invalidate the cache. Draw is const but fills that mutable cache, so
 * calls on the same object must not overlap.
 */
#include "platform/render/shape_renderer.h"

#include <algorithm>

#include "platform/geometry/triangulation.h"
#include "platform/render/drawn_outline.h"
#include "platform/render/path_stroke.h"
#include "platform/scene/node.h"
#include "platform/slicer/piece_mesh.h"
#include "platform/slicer/sliceable_body.h"

namespace {

// Share of white (above the world's middle) or black (below it) added per world unit of height.
constexpr float LIGHTEN_PER_UNIT = 0.035f;
constexpr float DARKEN_PER_UNIT = 0.025f;
// Upper limit of the share, reached about 5.1 units above the middle (0.18 / 0.035) and 7.2 below
// (0.18 / 0.025).
constexpr float MOST_SHADE = 0.18f;

Color Mix(Color from, float towards, float share) {
    return {from.r + (towards - from.r) * share, from.g + (towards - from.g) * share,
            from.b + (towards - from.b) * share, from.a};
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void AddTriangles(DrawList& list, const Affine2& world, std::span<const Vec2> points,
                  std::span<const int> indices, Color fill) {
    int first = -1;
    for (Vec2 point : points) {
        const Vec2 position = world.Apply(point);
        // Shading goes by the height after the transform and is set for each vertex, so a turned
        // piece is still lighter towards the world's top.
        const int added = list.Vertex(position, ShapeRenderer::Shade(fill, position.y));
        first = first < 0 ? added : first;
    }
    // Indices count from this shape's first point, while the list may already hold others, so they
    // are shifted by its first vertex. That relies on the vertices being added in one unbroken
    // run. Empty points or an incomplete last triple add nothing.
    for (size_t i = 0; first >= 0 && i + 2 < indices.size(); i += 3) {
        list.Triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

}  // namespace

ShapeRenderer::ShapeRenderer() {
    sortingLayer = WORLD_LAYER;
}

void ShapeRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    visitor.Field("color", color);
    visitor.Field("edgeWidth", edgeWidth);
    visitor.Field("edgeColor", edgeColor);
}

Color ShapeRenderer::Shade(Color fill, float worldY) {
    if (worldY >= 0.0f) {
        return Mix(fill, 1.0f, std::min(worldY * LIGHTEN_PER_UNIT, MOST_SHADE));
    }
    return Mix(fill, 0.0f, std::min(-worldY * DARKEN_PER_UNIT, MOST_SHADE));
}

Color ShapeRenderer::Fill() const {
    if (const auto* piece = GetComponent<PieceMesh>()) {
        return Multiply(color, piece->fillColor);
    }
    if (const auto* sliceable = GetComponent<SliceableBody>()) {
        return Multiply(color, sliceable->fillColor);
    }
    return color;
}

void ShapeRenderer::Draw(DrawContext& context) const {
    // The outlines decide whether anything is drawn at all: without them even a piece with a mesh
    // is skipped.
    const std::vector<Path2> outlines = DrawnOutlines(node());
    if (outlines.empty()) {
        return;
    }
    const Affine2 world = transform().WorldMatrix();
    const Color fill = Fill();
    DrawList& list = context.list;
    list.Begin(sortKey(), 0);
    const auto* piece = GetComponent<PieceMesh>();
    if (piece != nullptr && !piece->mesh.vertices.empty()) {
        AddTriangles(list, world, piece->mesh.vertices, piece->mesh.indices, fill);
    } else {
        RefreshTriangles(outlines);
        AddTriangles(list, world, cachedPoints_, cachedIndices_, fill);
    }
    if (edgeWidth <= 0.0f) {
        return;
    }
    // The automatic edge comes from the unshaded fill and keeps its alpha, so a see-through shape
    // gets a see-through edge.
    const Color edge = edgeColor.a > 0.0f ? edgeColor
                                          : Color{fill.r * EDGE_DARKENING, fill.g * EDGE_DARKENING,
                                                  fill.b * EDGE_DARKENING, fill.a};
    for (const Path2& outline : outlines) {
        StrokeClosedPath(list, outline, world, edgeWidth, 0.0f, edge);
    }
}

void ShapeRenderer::RefreshTriangles(const std::vector<Path2>& outlines) const {
    // Compared by value, which costs far less than triangulating again on each draw.
    if (outlines == cachedOutlines_) {
        return;
    }
    cachedOutlines_ = outlines;
    cachedPoints_.clear();
    cachedIndices_.clear();
    for (const Path2& outline : outlines) {
        const Polygon polygon(outline);
        // Each polygon's indices start at zero, so they are shifted by the points stored so far:
        // after an outline of four points, index 0 of the next becomes 4.
        const int first = static_cast<int>(cachedPoints_.size());
        cachedPoints_.insert(cachedPoints_.end(), polygon.points().begin(), polygon.points().end());
        for (int index : Triangulate(polygon)) {
            cachedIndices_.push_back(first + index);
        }
    }
}
