/*
 * Draws text labels and checks them at two levels. The fixture tests load a label from JSON, call
 * its Draw by hand and inspect the vertices in the draw list, with a device that only records. The
 * last test goes the whole way through the renderer and camera to real pixels, to show that text
 * is neither flipped nor mirrored.
 */
#include "platform/render/text_label.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/game.h"
#include "platform/render/text_components.h"
#include "platform/render/text_engine.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/node_loader.h"
#include "tests/platform/render/recording_device.h"
#include "tests/platform/render/render_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class NoSprites : public SpriteSource {
public:
    const SpriteFrame* Find(std::string_view) const override { return nullptr; }
};

class TextLabelTest : public testing::Test {
protected:
    TextLabel& Load(const char* document) {
        ComponentRegistry registry;
        RegisterTextComponents(registry);
        NodeLoader loader(game.scene(), registry, prefabs.path());
        // The registry and loader end with this call, while the label lives on in the game's
        // scene. The result is dereferenced unchecked, so each document must hold a TextLabel on
        // its root node.
        return *loader.Load(nlohmann::json::parse(document), "label.json").GetComponent<TextLabel>();
    }

    Game game{Game::Settings{"", 1, true}};
    TempDir prefabs;
    // The engine keeps working with this device's address, so the device is declared first: it is
    // built before the engine and destroyed after it.
    RecordingDevice device;
    TextEngine engine{&device};
    NoSprites sprites;
    DrawList list;
};

TEST_F(TextLabelTest, DrawsItsTextAlignedOnItsNodeWithAnOutlineBelow) {
    const TextLabel& label = Load(R"({"name": "Hint", "position": [2, 1], "scale": 2,
        "components": [{"component": "TextLabel", "text": "12", "fontSize": 0.5, "color": "#FFFFFF",
                        "alignment": "Right", "outlineWidth": 0.05, "outlineColor": "#202030",
                        "sortingLayer": 30}]})");
    DrawContext context{list, sprites, &engine};
    label.Draw(context);

    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].key.sortingLayer, 30);
    // Two glyphs, each over two rim copies.
    ASSERT_EQ(list.vertices().size(), 2u * 3u * 4u);
    EXPECT_EQ(list.vertices().front().color, Color::FromBytes(0x20, 0x20, 0x30));
    float right = -1e9f;
    // Rims come first in the list, so the last eight vertices are the two glyphs themselves.
    for (size_t i = list.vertices().size() - 8; i < list.vertices().size(); ++i) {
        const RenderVertex& vertex = list.vertices()[i];
        EXPECT_EQ(vertex.color, Color());
        // One line of 0.5 units scaled by 2, centred on the node.
        EXPECT_GE(vertex.position.y, 0.5f);
        EXPECT_LE(vertex.position.y, 1.5f);
        right = std::max(right, vertex.position.x);
    }
    // Right alignment ends the text at the node's x of 2. The glyph's own side gap may keep it
    // slightly short of that, hence the range from 1.8.
    EXPECT_LE(right, 2.0f);
    EXPECT_GT(right, 1.8f);
}

TEST_F(TextLabelTest, DrawsNothingWithoutATextEngine) {
    const TextLabel& label = Load(R"({"name": "Level",
        "components": [{"component": "TextLabel", "text": "LEVEL 3"}]})");
    DrawContext context{list, sprites, nullptr};
    label.Draw(context);
    EXPECT_TRUE(list.batches().empty());
}

TEST(TextLabelOnScreen, IsDrawnUprightThroughTheCamera) {
    RenderFixture frame;
    TextEngine engine(frame.device.get());
    auto& label = frame.game.scene().CreateNode("Sign").AddComponent<TextLabel>();
    // Three quarters of a block: only the lower right quarter is empty.
    label.text = "\u259B";
    label.fontSize = 3.0f;
    frame.renderer.Render(frame.game.scene(), *frame.device, frame.sprites, 0.0, &engine);
    frame.device->Present();
    frame.pixels = frame.device->ReadPixels();

    // Repeating the layout with the same text, style and density tells where the glyph was drawn.
    // The node was never moved, so layout positions serve as world positions.
    const TextLayoutResult layout = engine.Layout(label.text, label.Style(), engine.PixelsPerUnit(false));
    ASSERT_EQ(layout.quads.size(), 1u);
    const GlyphQuad& glyph = layout.quads[0];
    // The fractions start at the quad's lower left corner, so y = 0.75 is in the upper half.
    auto at = [&](float x, float y) {
        return frame.AtWorld(glyph.position + Vec2{glyph.size.x * x, glyph.size.y * y});
    };
    EXPECT_TRUE(Near(at(0.25f, 0.75f), Color()));
    EXPECT_TRUE(Near(at(0.75f, 0.75f), Color()));
    EXPECT_TRUE(Near(at(0.25f, 0.25f), Color()));
    // A picture upside down would have its gap at the upper right, and a mirrored one at the lower
    // left.
    EXPECT_TRUE(Near(at(0.75f, 0.25f), RenderFixture::BACKGROUND));
}

}  // namespace
