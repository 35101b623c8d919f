/*
 * Lays out labels with the text engine and judges them by the vertices they emit, not by pixels.
 * Label makes a 20 unit high text in a box, and Drawn draws it into the fixture's list and returns
 * the rectangle around all its vertices. The tests compare that rectangle with the label's rect,
 * its scaled parent or a mask. The list keeps the last drawing, so vertex colours can be read
 * after Drawn.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/text_engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_mask.h"
#include "tests/platform/render/drawn_frame.h"
#include "tests/platform/render/recording_device.h"
#include "tests/platform/ui/ui_fixture.h"

namespace {

// Labels laid out by the real text engine, with its glyph pages recorded.
struct TextFixture : UIFixture {
    // Declared before the engine, which is given its address: members are destroyed in reverse, so
    // the device outlives the engine.
    RecordingDevice device;
    TextEngine engine{&device};
    MapSpriteSource sprites;
    DrawList list;

    Text& Label(const std::string& text, Vec2 centre, Vec2 size) {
        Text& label = Box("Label", centre, size).AddComponent<Text>();
        label.text = text;
        label.fontSize = 20.0f;
        return label;
    }
    UIRect Drawn(const Text& label) {
        // Without this, vertices of an earlier drawing would widen the bounds of the next one.
        list.Clear();
        DrawContext context{list, sprites, &engine};
        label.Draw(context);
        // Starts inside out so that the first vertex sets both corners. If nothing is drawn it
        // stays that way, with a maximum of -1e9 that would pass an upper limit, which is why some
        // tests first assert that there are fonts.
        UIRect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const RenderVertex& vertex : list.vertices()) {
            bounds.min = {std::min(bounds.min.x, vertex.position.x),
                          std::min(bounds.min.y, vertex.position.y)};
            bounds.max = {std::max(bounds.max.x, vertex.position.x),
                          std::max(bounds.max.y, vertex.position.y)};
        }
        return bounds;
    }
};

}  // namespace

TEST(TextTest, IsAlignedInItsRectBothWays) {
    TextFixture ui;
    ASSERT_TRUE(ui.engine.hasFonts());
    // The rect runs from (80, 300) to (280, 340), and the limits below leave a few units of slack
    // around its edges.
    Text& label = ui.Label("12", {180, 320}, {200, 40});
    label.horizontal = HorizontalAlignment::Right;
    label.vertical = VerticalAlignment::Bottom;
    const UIRect drawn = ui.Drawn(label);
    EXPECT_LE(drawn.max.x, 280.5f);
    EXPECT_GT(drawn.max.x, 265.0f);
    EXPECT_GE(drawn.min.y, 295.0f);
    EXPECT_LT(drawn.max.y, 325.0f) << "sits at the bottom of its 40 high rect";

    label.horizontal = HorizontalAlignment::Left;
    label.vertical = VerticalAlignment::Top;
    const UIRect topLeft = ui.Drawn(label);
    EXPECT_LT(topLeft.min.x, 95.0f);
    EXPECT_GT(topLeft.max.y, 330.0f);
}

TEST(TextTest, WrapsAtItsWidthAndAutoSizesToFit) {
    TextFixture ui;
    Text& label = ui.Label("one two three four five six", {180, 320}, {100, 30});
    const Vec2 wrapped = label.PreferredSize(ui.engine);
    EXPECT_LE(wrapped.x, 100.0f);
    EXPECT_GE(wrapped.y, 40.0f) << "more than one line";
    // With wrapping off, the same words need more than the 100 units of the rect, so auto sizing
    // below has to pick a smaller size between 4 and 40.
    label.wrap = false;
    EXPECT_GT(label.PreferredSize(ui.engine).x, 100.0f);

    label.autoSize = true;
    label.minSize = 4.0f;
    label.maxSize = 40.0f;
    const UIRect drawn = ui.Drawn(label);
    EXPECT_GE(drawn.min.x, 129.5f);
    EXPECT_LE(drawn.max.x, 230.5f) << "shrunk to fit the rect on one line";
}

TEST(TextTest, RichTextTagsColourTheirRun) {
    TextFixture ui;
    Text& label = ui.Label("a<color=#FF0000>b</color>", {180, 320}, {200, 40});
    label.color = {1.0f, 1.0f, 1.0f, 0.5f};
    ui.Drawn(label);
    // Two glyphs of four vertices each: the tags themselves draw nothing. It is an assertion
    // because front and back need a list that is not empty.
    ASSERT_EQ(ui.list.vertices().size(), 8u);
    EXPECT_EQ(ui.list.vertices().front().color, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    EXPECT_EQ(ui.list.vertices().back().color.g, 0.0f);
}

TEST(TextTest, GrowsAndShrinksWithTheScaleAboveIt) {
    TextFixture ui;
    Node& panel = ui.Box("Panel", {180, 320}, {300, 300});
    Text& label = ui.Label("Wide", {150, 150}, {200, 40});
    // Only widths are compared, so where the label lands under the panel does not matter.
    label.node().SetParent(&panel, false);
    const float full = ui.Drawn(label).size().x;
    panel.transform().SetLocalScale({0.5f, 0.5f});
    EXPECT_NEAR(ui.Drawn(label).size().x, full * 0.5f, 1.5f) << "the glyphs shrink with the rect";
}

TEST(TextTest, AMaskCutsGlyphsAtItsEdge) {
    TextFixture ui;
    ASSERT_TRUE(ui.engine.hasFonts());
    Node& view = ui.Box("View", {180, 320}, {200, 100});
    view.AddComponent<RectMask>();
    Text& label = ui.game.scene().CreateNode("Across", &view).AddComponent<Text>();
    auto& rect = label.node().AddComponent<RectTransform>();
    // Centres the label on the mask's bottom edge at y 270, so its 40 high rect runs from 250 to
    // 290 and the edge goes through the glyphs.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.sizeDelta = {200, 40};
    label.text = "888";
    label.fontSize = 30.0f;
    const UIRect drawn = ui.Drawn(label);
    EXPECT_FLOAT_EQ(drawn.min.y, 270.0f) << "the glyphs below the mask's bottom edge are cut off";
    EXPECT_GT(drawn.max.y, 275.0f);
}
