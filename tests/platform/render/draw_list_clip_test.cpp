/*
 * Clips a draw list of three quads to a rectangle and checks what remains by area, position and
 * texture coordinates. The quads are placed so that one lies in a batch before the clipped range,
 * one straddles the rectangle and one lies outside it.
 */
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"

namespace {

// Sums half the cross product of two sides over the triangles. Indices count from the batch's
// first vertex, hence the added offset; the absolute value makes the winding irrelevant.
float Area(const DrawList& list, const DrawList::Batch& batch) {
    float area = 0.0f;
    for (size_t i = 0; i < batch.indexCount; i += 3) {
        const auto at = [&](size_t k) {
            return list
                .vertices()[batch.firstVertex + static_cast<size_t>(list.indices()[batch.firstIndex + i + k])]
                .position;
        };
        const Vec2 a = at(0), b = at(1), c = at(2);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST(DrawList, ClippingCutsTrianglesAtTheEdgesAndKeepsEarlierBatches) {
    DrawList list;
    list.Begin({}, 0);
    list.Quad({{0, 20}, {10, 20}, {10, 10}, {0, 10}}, Color{1, 1, 1, 1});
    list.Begin({}, 7);
    list.Quad({{0, 10}, {10, 10}, {10, 0}, {0, 0}}, Color{1, 1, 1, 1}, {0, 0}, {1, 1});
    list.Begin({}, 8);
    list.Quad({{30, 10}, {40, 10}, {40, 0}, {30, 0}}, Color{1, 1, 1, 1});

    // The second quad covers 0..10 both ways, so 5..10 by 0..8 remains: an area of 40. The third
    // starts at x = 30, beyond the right edge at 20.
    list.ClipFrom(1, {5, -5}, {20, 8});

    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_FLOAT_EQ(Area(list, list.batches()[0]), 100.0f) << "before the first clipped batch: untouched";
    const DrawList::Batch& cut = list.batches()[1];
    EXPECT_EQ(cut.texture, 7u);
    EXPECT_NEAR(Area(list, cut), 40.0f, 1e-4f);
    for (size_t v = cut.firstVertex; v < list.batches()[2].firstVertex; ++v) {
        const RenderVertex& vertex = list.vertices()[v];
        EXPECT_GE(vertex.position.x, 5.0f - 1e-4f);
        EXPECT_LE(vertex.position.y, 8.0f + 1e-4f);
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 10.0f, 1e-4f) << "texture coordinates follow the cut";
    }
    EXPECT_EQ(list.batches()[2].indexCount, 0u) << "wholly outside: nothing left";
}

}  // namespace
