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
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// A 100 by 40 box with corners of 10: the bands and the four corner squares tile it exactly.
TEST(RoundedRect, CornersFromTheDiscComeInTheirOwnBatchAndTheDrawingCarriesOn) {
    DrawList list;
    list.Begin({50, 2}, 0);
    AddRoundedRect(list, {0.0f, 0.0f}, {100.0f, 40.0f}, 10.0f, FACE, TextureId{7});
    AddRoundedRect(list, {0.0f, 50.0f}, {10.0f, 60.0f}, 0.0f, FACE);
    ASSERT_EQ(list.batches().size(), 3u);
    const auto& bands = list.batches()[0];
    const auto& corners = list.batches()[1];
    const auto& after = list.batches()[2];
    EXPECT_EQ(corners.texture, TextureId{7});
    EXPECT_EQ(corners.key.sortingLayer, 50);
    EXPECT_EQ(corners.key.sortingOrder, 2);
    EXPECT_EQ(corners.indexCount, 4u * 6u) << "one quad per corner";
    EXPECT_FLOAT_EQ(Area(list, bands) + Area(list, corners), 100.0f * 40.0f);
    EXPECT_EQ(after.texture, TextureId{0}) << "the batch it was drawn in goes on after the corners";
    EXPECT_FLOAT_EQ(Area(list, after), 100.0f);
    for (size_t i = corners.firstVertex; i < after.firstVertex; ++i) {
        EXPECT_EQ(list.vertices()[i].color, FACE);
    }
}

TEST(RoundedRect, WithoutADiscOrARadiusItIsDrawnInTheCurrentBatch) {
    for (TextureId disc : {TextureId{0}, TextureId{7}}) {
        DrawList list;
        list.Begin({}, 0);
        AddRoundedRect(list, {0.0f, 0.0f}, {100.0f, 40.0f}, disc == 0 ? 10.0f : 0.0f, FACE, disc);
        ASSERT_EQ(list.batches().size(), 1u);
        // Each corner square loses what a fan of six segments leaves out of it: r² - 3r² sin 15°.
        const float cornerLoss = disc == 0 ? 4.0f * (100.0f - 300.0f * std::sin(3.14159265f / 12.0f)) : 0.0f;
        EXPECT_NEAR(Area(list, list.batches()[0]), 100.0f * 40.0f - cornerLoss, 0.01f);
    }
}

}  // namespace
