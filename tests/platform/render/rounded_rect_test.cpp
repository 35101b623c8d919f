/*
 * Measures how much area the triangles of a rounded box cover, whole and cut by a clip, and
 * compares it with the area worked out by hand. Area sums one batch of the draw list.
 */
#include "platform/render/rounded_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/draw_list.h"

namespace {

constexpr Color FACE{0.2f, 0.4f, 0.6f, 0.5f};

float Area(const DrawList& list, const DrawList::Batch& batch) {
    float area = 0.0f;
    for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
        const Vec2 a = list.vertices()[batch.firstVertex + static_cast<size_t>(list.indices()[i])].position;
        const Vec2 b = list.vertices()[batch.firstVertex + static_cast<size_t>(list.indices()[i + 1])].position;
        const Vec2 c = list.vertices()[batch.firstVertex + static_cast<size_t>(list.indices()[i + 2])].position;
        // Half the cross product of two edges, made positive so that the winding does not matter.
        // Overlapping triangles would count twice and so fail the comparison.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// A 100 by 40 box: bands and corner fans cover it but for what six segments leave out of each corner,
// r² - 3r² sin 15°; cut to a clip, only the part inside is covered.
TEST(RoundedRect, BandsAndCornerFansCoverTheBoxAndAClipCutsThem) {
    // Each corner loses about 22.35, so all four lose 89.42 and the rounded box covers about
    // 3910.58.
    const float cornerLoss = 4.0f * (100.0f - 300.0f * std::sin(3.14159265f / 12.0f));
    for (const float radius : {0.0f, 10.0f}) {
        SCOPED_TRACE(radius);
        DrawList list;
        list.Begin({}, 0);
        AddRoundedRect(list, {0.0f, 0.0f}, {100.0f, 40.0f}, radius, FACE);
        EXPECT_NEAR(Area(list, list.batches()[0]), 100.0f * 40.0f - (radius > 0.0f ? cornerLoss : 0.0f), 0.01f);
    }
    DrawList clipped;
    clipped.Begin({}, 0);
    // The clip reaches past the box on every side but the left, so only the cut at x = 50 counts:
    // 2000 - 44.71 is about 1955.29.
    AddRoundedRect(clipped, {0.0f, 0.0f}, {100.0f, 40.0f}, 10.0f, FACE, {50.0f, -10.0f}, {200.0f, 50.0f});
    EXPECT_NEAR(Area(clipped, clipped.batches()[0]), 50.0f * 40.0f - cornerLoss * 0.5f, 0.01f)
        << "the right half, with its two corners";
    for (const auto& vertex : clipped.vertices()) {
        EXPECT_GE(vertex.position.x, 50.0f);
        EXPECT_EQ(vertex.color, FACE);
    }
}

}  // namespace
