/*
 * Checks how RectTransform turns anchors, pivot, position and size into a rectangle on the canvas,
 * and how Canvas picks its own size. Rect() is read right after fields are set, with no frame
 * stepped in between. Parents matter throughout: their rectangle places the child, their scale
 * shrinks it, and a parent without a RectTransform leaves the canvas as the frame of reference.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// Compares edge by edge with a small tolerance, since the edges come out of float arithmetic.
void ExpectRect(const UIRect& actual, const UIRect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

// The size is the anchors' span of the parent plus sizeDelta. The pivot point sits at the same
// fraction between the anchors, moved by position. For the top band, the width is 200 + 0 and the
// height 0 + 50; the pivot point is (140, 500), and pivot (0.5, 1) puts the minimum at (140 - 100,
// 500 - 50) = (40, 450).
struct LayoutCase {
    const char* what;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 position;
    Vec2 sizeDelta;
    UIRect expected;
};

// The parent covers (40, 100) to (240, 500): 200 by 400.
const LayoutCase LAYOUT_CASES[] = {
    {"centred point anchor",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {20, 10},
     {{130, 295}, {150, 305}}},
    {"bottom left pivot", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {5, 7}, {20, 10}, {{45, 107}, {65, 117}}},
    {"top right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 10}, {{210, 480}, {230, 490}}},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {{50, 120}, {230, 480}}},
    {"stretched across the top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50}, {{40, 450}, {240, 500}}},
    {"lower half, shifted", {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {10, 0}, {0, 0}, {{50, 100}, {250, 300}}},
};

}  // namespace

TEST(RectTransformTest, ResolvesAnchorsPivotsAndSizesInTheParentRect) {
    UIFixture ui;
    Node& parent = ui.Box("Panel", {140, 300}, {200, 400});
    for (const LayoutCase& c : LAYOUT_CASES) {
        SCOPED_TRACE(c.what);
        // Position and size start empty because every layout field is overwritten below.
        Node& child = ui.Box(c.what, {}, {}, &parent);
        auto& rect = *child.GetComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.Rect(), c.expected);
    }
}

TEST(RectTransformTest, WithoutARectParentANodeIsLaidOutOnTheCanvas) {
    UIFixture ui;
    // This node has no RectTransform, so the child stretches over the whole canvas.
    Node& plain = ui.game.scene().CreateNode("Plain");
    auto& rect = ui.game.scene().CreateNode("Full", &plain).AddComponent<RectTransform>();
    rect.Stretch();
    ExpectRect(rect.Rect(), Canvas::CurrentRect());
}

TEST(RectTransformTest, ScaleGrowsAboutThePivotAndCarriesTheChildren) {
    UIFixture ui;
    Node& panel = ui.Box("Panel", {180, 320}, {200, 100});
    panel.transform().SetLocalScale({0.5f, 0.5f});
    // Half scale turns 200 by 100 into 100 by 50 around the centre pivot (180, 320).
    ExpectRect(panel.GetComponent<RectTransform>()->Rect(), {{130, 295}, {230, 345}});
    // A child at the parent's top right corner stays at that corner of the shrunk panel.
    Node& corner = ui.Box("Corner", {200, 100}, {20, 20}, &panel);
    // The child's offset and size are both halved: (130, 295) + (100, 50) gives the centre (230,
    // 345), with 5 units to each side.
    ExpectRect(corner.GetComponent<RectTransform>()->Rect(), {{225, 340}, {235, 350}});
}

TEST(RectTransformTest, TheTransformsLocalPositionShiftsTheRect) {
    UIFixture ui;
    Node& panel = ui.Box("Panel", {180, 320}, {100, 100});
    panel.transform().SetLocalPosition({-30, 10});
    auto& rect = *panel.GetComponent<RectTransform>();
    // Unshifted, the box would start at (130, 270); the local position adds (-30, 10).
    ExpectRect(rect.Rect(), {{100, 280}, {200, 380}});
    // The minimum corner belongs to the rectangle; a point one unit past the right edge does not.
    EXPECT_TRUE(rect.Contains({100, 280}));
    EXPECT_FALSE(rect.Contains({201, 300}));
}

TEST(CanvasTest, TheCanvasIs360WideAndAsTallAsTheScreensShape) {
    // The width is fixed at 360 and the height keeps the screen's ratio: 360 * 2400 / 1080 = 800.
    const Vec2 phone = Canvas::SizeFor({1080, 2400});
    EXPECT_FLOAT_EQ(phone.x, 360.0f);
    EXPECT_FLOAT_EQ(phone.y, 800.0f);
}

TEST(CanvasTest, ANonsenseSizeIsLoggedAndTheLastOneKept) {
    UIFixture ui;
    const Vec2 before = Canvas::CurrentSize();
    // A height of zero is refused as a whole, so the valid width is not taken over either.
    Canvas::SetCurrentSize({360.0f, 0.0f});
    EXPECT_EQ(Canvas::CurrentSize(), before);
    EXPECT_TRUE(ui.game.log().Contains("Canvas size"));
}
