/*
 * Cuts batches that are already recorded down to a rectangle. ClipFrom copies the tail of the
 * list, truncates the list to where that tail began and replays each batch through Vertex and
 * Triangle, so vertex numbers within a batch start from 0 again. Clip trims one triangle by the
 * four edges, with Between making the new corners.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <array>

namespace {

// Colour and uv use the same t as the position, so gradients and pictures do not shift where a
// triangle is cut.
RenderVertex Between(const RenderVertex& a, const RenderVertex& b, float t) {
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)},
            {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)}};
}

// One edge of the rectangle: the points whose coordinate `axis` is on the kept side of `limit`.
struct Edge {
    int axis;
    float limit;
    bool keepBelow;

    // Zero or more means kept, so a point on the limit is inside. With limit 5 and keepBelow, a
    // point at 3 gives 2 and one at 7 gives -2.
    float Distance(const RenderVertex& v) const {
        const float at = axis == 0 ? v.position.x : v.position.y;
        return keepBelow ? limit - at : at - limit;
    }
};

// Sutherland–Hodgman: the polygon cut by one edge after another.
std::vector<RenderVertex> Clip(std::vector<RenderVertex> polygon, const std::array<Edge, 4>& edges) {
    for (const Edge& edge : edges) {
        std::vector<RenderVertex> kept;
        for (size_t i = 0; i < polygon.size() && !polygon.empty(); ++i) {
            const RenderVertex& from = polygon[i];
            const RenderVertex& to = polygon[(i + 1) % polygon.size()];
            const float a = edge.Distance(from);
            const float b = edge.Distance(to);
            if (a >= 0.0f) {
                kept.push_back(from);
            }
            // The side crosses the limit. Exactly one of a and b is negative, so a - b cannot be
            // zero; a = 2 and b = -2 cut at t = 0.5.
            if ((a >= 0.0f) != (b >= 0.0f)) {
                kept.push_back(Between(from, to, a / (a - b)));
            }
        }
        polygon = std::move(kept);
    }
    return polygon;
}

}  // namespace

// Limits everything from batch `firstBatch` on to the rectangle, in the coordinates the vertices
// were added in. This relies on batches lying in the arrays in the order they were begun, because
// a single position in each array separates what stays from what is redone.
void DrawList::ClipFrom(size_t firstBatch, Vec2 min, Vec2 max) {
    if (firstBatch >= batches_.size()) {
        return;
    }
    const std::array<Edge, 4> edges = {Edge{0, min.x, false}, Edge{0, max.x, true}, Edge{1, min.y, false},
                                       Edge{1, max.y, true}};
    // Copies are needed because the arrays are truncated and refilled below while the old data is
    // still being read.
    const std::vector<Batch> cut(batches_.begin() + static_cast<std::ptrdiff_t>(firstBatch), batches_.end());
    const std::vector<RenderVertex> vertices(
        vertices_.begin() + static_cast<std::ptrdiff_t>(cut.front().firstVertex), vertices_.end());
    const std::vector<int> indices(indices_.begin() + static_cast<std::ptrdiff_t>(cut.front().firstIndex),
                                   indices_.end());
    batches_.resize(firstBatch);
    vertices_.resize(cut.front().firstVertex);
    indices_.resize(cut.front().firstIndex);
    for (const Batch& batch : cut) {
        // Key and sequence carry over, so the drawing order is unchanged. The index count starts
        // at 0 and Triangle raises it. A batch that is cut away entirely stays with no triangles,
        // so batch positions do not move.
        batches_.push_back(
            {batch.key, batch.sequence, batch.texture, batch.blend, vertices_.size(), indices_.size(), 0});
        // Offsets into the copies count from the first cut batch: a batch at vertex 130, when the
        // first begins at 100, has base 30.
        const size_t vertexBase = batch.firstVertex - cut.front().firstVertex;
        const size_t indexBase = batch.firstIndex - cut.front().firstIndex;
        for (size_t i = 0; i + 2 < batch.indexCount; i += 3) {
            std::vector<RenderVertex> triangle;
            for (size_t corner = 0; corner < 3; ++corner) {
                triangle.push_back(
                    vertices[vertexBase + static_cast<size_t>(indices[indexBase + i + corner])]);
            }
            // A triangle wholly inside skips the clipping, but its corners are still added anew,
            // so a quad's 4 shared vertices come back as 6.
            const bool inside = std::ranges::all_of(triangle, [&](const RenderVertex& v) {
                return std::ranges::all_of(edges, [&](const Edge& edge) { return edge.Distance(v) >= 0.0f; });
            });
            const std::vector<RenderVertex> kept =
                inside ? std::move(triangle) : Clip(std::move(triangle), edges);
            if (kept.size() < 3) {
                continue;
            }
            const int first = Vertex(kept[0].position, kept[0].color, kept[0].uv);
            for (size_t k = 1; k < kept.size(); ++k) {
                Vertex(kept[k].position, kept[k].color, kept[k].uv);
            }
            // A fan from the first corner works because a clipped triangle stays convex. Five
            // corners give 0-1-2, 0-2-3 and 0-3-4.
            for (size_t k = 1; k + 1 < kept.size(); ++k) {
                Triangle(first, first + static_cast<int>(k), first + static_cast<int>(k) + 1);
            }
        }
    }
}
