/*
 * Checks the geometry, texture coordinates and colours that interface images emit when drawn on
 * their own into a DrawnFrame. Filled, plain and sliced images are covered, along with what
 * surrounds them: masks that cut them, groups and tints that fade them, and a picture that cannot
 * be found. Each expected number follows from the box's centre and size, with child boxes counted
 * from the lower left corner of their parent.
 */
#include "platform/ui/ui_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/tint.h"
#include "platform/log/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "tests/platform/render/drawn_frame.h"
#include "tests/platform/ui/ui_fixture.h"

TEST(UIImageTest, AFilledImageShowsItsShareOfTheWidth) {
    struct Case {
        float amount;
        float width;
    };
    // Amounts outside 0 to 1 are held to that range, so 1.5 fills all 200 units and -1 fills none.
    // Not-a-number counts as empty, and an empty bar emits no triangles at all.
    const Case cases[] = {{0.25f, 50.0f},
                          {1.0f, 200.0f},
                          {1.5f, 200.0f},
                          {-1.0f, 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    UIFixture ui;
    UIImage& bar = ui.ImageBox("Bar", {180, 320}, {200, 20});
    bar.type = UIImage::Type::Filled;
    DrawnFrame frame;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        bar.fillAmount = c.amount;
        EXPECT_FLOAT_EQ(bar.DrawnRect().size().x, c.width);
        EXPECT_FLOAT_EQ(bar.DrawnRect().min.x, 80.0f) << "fills from the left";
        frame.Of(bar);
        EXPECT_EQ(frame.triangles(), c.width > 0.0f ? 2u : 0u);
    }
    bar.fillAmount = 0.25f;
    bar.sprite = "line";
    frame.Of(bar);
    // A quarter of 200 units from the left edge at 80 ends at 130. The picture covers u from 0.5
    // to 0.75, so its left quarter ends at 0.5 + 0.25 * 0.25 = 0.5625.
    EXPECT_FLOAT_EQ(frame.Vertex(1).position.x, 130.0f);
    EXPECT_FLOAT_EQ(frame.Vertex(1).uv.x, 0.5625f)
        << "the left quarter of the picture, not all of it squeezed";
}

TEST(UIImageTest, GroupAndTintAlphasAboveMultiplyTheColour) {
    UIFixture ui;
    Node& panel = ui.Box("Panel", {180, 320}, {300, 300});
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    Node& inner = ui.Box("Inner", {150, 150}, {200, 200}, &panel);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    inner.AddComponent<Tint>().color.a = 0.8f;
    UIImage& icon = ui.ImageBox("Icon", {100, 100}, {50, 50}, &inner);
    icon.color = {1.0f, 0.5f, 0.0f, 0.5f};
    DrawnFrame frame;
    frame.Of(icon);
    const Color drawn = frame.Vertex(0).color;
    // The icon's own alpha, two groups and the tint multiply to 0.1. The groups and the tint
    // change only alpha here, so green stays at 0.5.
    EXPECT_FLOAT_EQ(drawn.a, 0.5f * 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f);

    panel.GetComponent<CanvasGroup>()->alpha = 0.0f;
    EXPECT_EQ(frame.Of(icon).triangles(), 0u) << "a group faded out draws nothing";
}

TEST(UIImageTest, AMaskCutsPicturesAtItsEdge) {
    UIFixture ui;
    Node& view = ui.Box("View", {180, 320}, {100, 100});
    view.AddComponent<RectMask>();
    // The mask spans x 130 to 230 and y 270 to 370. This box is centred on (230, 320), so its
    // right half is cut at 230 and u stops half way, at 0.5 + 0.5 * 0.25 = 0.625.
    UIImage& half = ui.ImageBox("Half out", {100, 50}, {100, 100}, &view);
    half.sprite = "line";
    UIImage& out = ui.ImageBox("Outside", {300, 50}, {50, 50}, &view);
    UIImage& rounded = ui.ImageBox("Rounded outside", {300, 50}, {50, 50}, &view);
    rounded.type = UIImage::Type::Sliced;
    rounded.cornerRadius = 8.0f;
    DrawnFrame frame;
    frame.Of(half);
    EXPECT_FLOAT_EQ(frame.Vertex(1).position.x, 230.0f);
    EXPECT_FLOAT_EQ(frame.Vertex(1).uv.x, 0.625f);
    EXPECT_EQ(frame.Of(out).triangles(), 0u);
    EXPECT_EQ(frame.Of(rounded).triangles(), 0u);

    // Centred on (180, 270), it would reach from y 240 to 300. The mask's bottom edge at 270 takes
    // away its lower half.
    UIImage& across = ui.ImageBox("Rounded across the edge", {50, 0}, {60, 60}, &view);
    across.type = UIImage::Type::Sliced;
    across.cornerRadius = 8.0f;
    frame.Of(across);
    // Without triangles the loop would leave the starting values in place and the failures below
    // would say little.
    ASSERT_GT(frame.triangles(), 0u);
    float minY = 1e9f;
    float maxY = -1e9f;
    for (const RenderVertex& vertex : frame.list.vertices()) {
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    EXPECT_FLOAT_EQ(minY, 270.0f) << "a rounded box is cut at the mask's edge";
    EXPECT_FLOAT_EQ(maxY, 300.0f);
}

TEST(UIImageTest, ASlicedImageIsARoundedBoxInItsRect) {
    UIFixture ui;
    UIImage& panel = ui.ImageBox("Panel", {180, 320}, {200, 100});
    panel.type = UIImage::Type::Sliced;
    panel.cornerRadius = 12.0f;
    DrawnFrame frame;
    frame.Of(panel);
    // A plain box has two triangles, so more than two shows that the corners are built. The
    // outermost points must still touch the rect, whose left edge is 80 and top edge 370.
    ASSERT_GT(frame.triangles(), 2u);
    float minX = 1e9f;
    float maxY = -1e9f;
    for (const RenderVertex& vertex : frame.list.vertices()) {
        minX = std::min(minX, vertex.position.x);
        maxY = std::max(maxY, vertex.position.y);
    }
    EXPECT_NEAR(minX, 80.0f, 1e-3f);
    EXPECT_NEAR(maxY, 370.0f, 1e-3f);
}

TEST(UIImageTest, AMissingPictureIsToldOnceAndDrawnAsAPlainBox) {
    UIFixture ui;
    UIImage& icon = ui.ImageBox("Icon", {180, 320}, {50, 50});
    icon.sprite = "no_such_picture";
    DrawnFrame frame;
    EXPECT_EQ(frame.Of(icon).triangles(), 2u);
    // Drawn a second time on purpose: the count below must stay at one line, or a missing picture
    // would fill the log frame after frame.
    frame.Of(icon);
    EXPECT_EQ(frame.list.batches().front().texture, 0u);
    // The fixture's game is created with captureLog on, which makes its lines readable here.
    const auto& lines = ui.game.log().Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const Log::Line& line) {
                                return line.text.find("no_such_picture") != std::string::npos;
                            }),
              1);
}
