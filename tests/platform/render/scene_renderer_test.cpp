/*
 * Builds small scenes, draws them and checks single pixels, or the number of draw calls, against
 * what the scene should show. Nearly all tests go through RenderFixture: they add nodes to its
 * game, call Render, which draws and copies the pixels back, and then sample with At in output
 * pixels or AtWorld in world units. A change to the scene shows only after another Render. Samples
 * are placed just inside or outside a shape, where a wrong size, order or position would change
 * the colour.
 */
#include "platform/render/scene_renderer.h"

#include <gtest/gtest.h>

#include "content/sorting_layer.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/render/null_render_device.h"
#include "platform/render/outline_renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/slicer/piece_mesh.h"
#include "tests/platform/render/render_fixture.h"

namespace {

constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The box gets its extent from the collider, and the shape renderer fills that outline. The
// renderer is returned so that a test can change its sorting, switch it off or reach the node.
ShapeRenderer& AddBox(Scene& scene, Vec2 size, Color color, Vec2 position = {}) {
    Node& node = scene.CreateNode("Box");
    node.transform().SetPosition(position);
    node.AddComponent<BoxCollider2D>().SetSize(size);
    ShapeRenderer& shape = node.AddComponent<ShapeRenderer>();
    shape.color = color;
    return shape;
}

TEST(SceneRenderer, FillsAShapeUnderTheCameraOverTheBackground) {
    RenderFixture frame;
    AddBox(frame.game.scene(), {1.0f, 1.0f}, RED);
    frame.Render();

    // The world's origin falls on the middle of the 540 by 960 output. The sample off the centre
    // gets a wider tolerance because the fill is shaded with height.
    EXPECT_TRUE(Near(frame.At(270, 480), RED));
    EXPECT_TRUE(Near(frame.AtWorld({0.3f, 0.3f}), RED, 10));
    EXPECT_TRUE(Near(frame.AtWorld({0.0f, 2.0f}), RenderFixture::BACKGROUND));
    EXPECT_TRUE(Near(frame.At(5, 5), RenderFixture::BACKGROUND));
}

TEST(SceneRenderer, ShadesLighterAboveAndEdgesDarker) {
    RenderFixture frame;
    // Mid grey leaves room to go both lighter and darker; a full channel could not get any
    // lighter.
    AddBox(frame.game.scene(), {2.0f, 8.0f}, {0.5f, 0.5f, 0.5f, 1.0f});
    frame.Render();

    const int top = frame.AtWorld({0.0f, 3.5f})[0];
    const int middle = frame.AtWorld({0.0f, 0.0f})[0];
    const int bottom = frame.AtWorld({0.0f, -3.5f})[0];
    EXPECT_GT(top, middle);
    EXPECT_LT(bottom, middle);
    // The right edge is at x = 1, so this sample lies just inside it, within the darkened rim.
    EXPECT_LT(frame.AtWorld({0.99f, 0.0f})[0], middle * 3 / 4);
}

// The red box is always created first, so without sorting the green one would cover it. Red wins
// only through its key, and in the first case its layer must outweigh the other's higher order.
TEST(SceneRenderer, DrawsInSortingOrder) {
    struct Case {
        const char* name;
        SortKey first;
        SortKey second;
        Color shown;
    };
    const Case cases[] = {
        {"a higher layer covers a later one", {30, 0}, {20, 5}, RED},
        {"a higher order covers a later one", {20, 3}, {20, 1}, RED},
        {"the same key draws in scene order", {20, 0}, {20, 0}, GREEN},
    };
    for (const Case& c : cases) {
        RenderFixture frame;
        ShapeRenderer& first = AddBox(frame.game.scene(), {1.0f, 1.0f}, RED);
        ShapeRenderer& second = AddBox(frame.game.scene(), {1.0f, 1.0f}, GREEN);
        first.sortingLayer = c.first.sortingLayer;
        first.sortingOrder = c.first.sortingOrder;
        second.sortingLayer = c.second.sortingLayer;
        second.sortingOrder = c.second.sortingOrder;
        frame.Render();
        EXPECT_TRUE(Near(frame.At(270, 480), c.shown)) << c.name;
    }
}

TEST(SceneRenderer, SkipsDisabledRenderersAndInactiveNodes) {
    RenderFixture frame;
    Scene& scene = frame.game.scene();
    AddBox(scene, {1.0f, 1.0f}, RED, {-2.0f, 0.0f}).SetEnabled(false);
    ShapeRenderer& hidden = AddBox(scene, {1.0f, 1.0f}, RED, {2.0f, 0.0f});
    Node& parent = scene.CreateNode("Hidden parent");
    // The parent stays at the origin, so the box keeps its place at (2, 0) and the sample there
    // would hit it if it were drawn.
    hidden.node().SetParent(&parent);
    parent.SetActive(false);
    frame.Render();

    EXPECT_TRUE(Near(frame.AtWorld({-2.0f, 0.0f}), RenderFixture::BACKGROUND));
    EXPECT_TRUE(Near(frame.AtWorld({2.0f, 0.0f}), RenderFixture::BACKGROUND));
}

TEST(SceneRenderer, FollowsTheCameraNode) {
    RenderFixture frame;
    AddBox(frame.game.scene(), {1.0f, 1.0f}, RED, {3.0f, 2.0f});
    frame.camera->node().transform().SetPosition({3.0f, 2.0f});
    frame.Render();

    // Two units up the fill is a little lighter.
    EXPECT_TRUE(Near(frame.At(270, 480), RED, 20));
    // This sample lies left of the box, which shows that the camera moved to the box and the box
    // does not simply fill the view.
    EXPECT_TRUE(Near(frame.At(270 - 96, 480), RenderFixture::BACKGROUND));
}

TEST(SceneRenderer, PillarboxesAWideOutput) {
    RenderFixture frame({1920, 1080});
    AddBox(frame.game.scene(), {1.0f, 1.0f}, RED);
    frame.Render();

    // Both sides are black while the background shows near the top of the middle column, so the
    // bars stand only left and right and the view keeps the full height.
    EXPECT_TRUE(Near(frame.At(100, 540), {0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(frame.At(1850, 540), {0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_TRUE(Near(frame.At(960, 100), RenderFixture::BACKGROUND));
    EXPECT_TRUE(Near(frame.At(960, 540), RED));
}

TEST(SceneRenderer, WithoutACameraDrawsOnlyTheBarsAndSaysSoOnce) {
    RenderFixture frame;
    AddBox(frame.game.scene(), {1.0f, 1.0f}, RED);
    frame.camera->SetEnabled(false);
    frame.Render();
    // The second frame would repeat the message if it were logged for each frame.
    frame.Render();

    EXPECT_TRUE(Near(frame.At(270, 480), {0.0f, 0.0f, 0.0f, 1.0f}));
    int reports = 0;
    for (const Log::Line& line : frame.game.log().Lines()) {
        reports += line.text.find("no enabled camera") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(reports, 1);
}

TEST(SceneRenderer, PlacesScreenSpaceRenderersOnTheCanvas) {
    RenderFixture frame;
    Node& badge = frame.game.scene().CreateNode("Badge");
    badge.transform().SetPosition({180.0f, 20.0f});
    SpriteRenderer& sprite = badge.AddComponent<SpriteRenderer>();
    sprite.screenSpace = true;
    sprite.size = {20.0f, 20.0f};
    sprite.color = GREEN;
    frame.Render();

    // 540 pixels across 360 canvas units: 1.5 pixels a unit, from the bottom left.
    EXPECT_TRUE(Near(frame.At(270, 960 - 30), GREEN));
    // The badge is 20 units, or 30 pixels, high and so spans 15 to 45 pixels above the bottom; 50
    // is just past it. Pixel rows count from the top, hence the subtraction from 960.
    EXPECT_TRUE(Near(frame.At(270, 960 - 50), RenderFixture::BACKGROUND));
}

TEST(SceneRenderer, DrawsSpritesFromTheirTextureFlippedOnRequest) {
    RenderFixture frame;
    const uint32_t redPixel = 0xFF0000FF;
    const uint32_t greenPixel = 0x00FF00FF;
    const TextureId texture =
        frame.device->CreateTexture({2, 1}, std::vector<uint32_t>{redPixel, greenPixel});
    ASSERT_NE(texture, 0u);
    // The frame holds the texture, the two corners of its part in texture coordinates and the
    // sprite's size in pixels. That size, not the 2 by 1 texture, sets how large the sprite is
    // drawn.
    frame.sprites.frames["pair"] = {texture, {0.0f, 0.0f}, {1.0f, 1.0f}, {200, 100}};
    Node& left = frame.game.scene().CreateNode("Left");
    left.transform().SetPosition({0.0f, 2.0f});
    left.AddComponent<SpriteRenderer>().sprite = "pair";
    Node& right = frame.game.scene().CreateNode("Right");
    right.transform().SetPosition({0.0f, -2.0f});
    auto& flipped = right.AddComponent<SpriteRenderer>();
    flipped.sprite = "pair";
    flipped.flipX = true;
    frame.Render();

    // Two by one world units, from the sprite's 200 by 100 pixels.
    EXPECT_TRUE(Near(frame.AtWorld({-0.7f, 2.0f}), RED));
    EXPECT_TRUE(Near(frame.AtWorld({0.7f, 2.0f}), GREEN));
    EXPECT_TRUE(Near(frame.AtWorld({0.0f, 2.7f}), RenderFixture::BACKGROUND));
    EXPECT_TRUE(Near(frame.AtWorld({-0.7f, -2.0f}), GREEN));
}

TEST(SceneRenderer, AMissingSpriteIsAPlainQuadReportedOnce) {
    RenderFixture frame;
    auto& sprite = frame.game.scene().CreateNode("Ghost").AddComponent<SpriteRenderer>();
    sprite.sprite = "nowhere";
    sprite.color = GREEN;
    frame.Render();
    frame.Render();

    // The quad takes the sprite's own colour, so a missing picture still shows where the node is.
    EXPECT_TRUE(Near(frame.At(270, 480), GREEN));
    EXPECT_TRUE(frame.game.log().Contains("No sprite 'nowhere' for 'Ghost'"));
}

TEST(SceneRenderer, DrawsCirclesRound) {
    RenderFixture frame;
    Node& ball = frame.game.scene().CreateNode("Ball");
    ball.AddComponent<CircleCollider2D>().SetRadius(1.0f);
    ball.AddComponent<ShapeRenderer>().color = RED;
    frame.Render();

    EXPECT_TRUE(Near(frame.AtWorld({0.8f, 0.0f}), RED, 10));
    // This point lies inside the circle's bounding square but about 1.13 from the centre, outside
    // the radius of 1.
    EXPECT_TRUE(Near(frame.AtWorld({0.8f, 0.8f}), RenderFixture::BACKGROUND));
}

TEST(SceneRenderer, FillsAPieceMeshInItsFillColour) {
    RenderFixture frame;
    Node& piece = frame.game.scene().CreateNode("Piece");
    piece.AddComponent<PieceMesh>().mesh =
        MeshData::FromPolygon(Polygon({{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 1.0f}}), {1.0f, 1.0f}, {});
    // The colour is set on the mesh and the shape renderer's own is left alone, so green can come
    // only from the mesh.
    piece.GetComponent<PieceMesh>()->fillColor = GREEN;
    piece.AddComponent<ShapeRenderer>();
    frame.Render();

    EXPECT_TRUE(Near(frame.AtWorld({0.0f, 0.0f}), GREEN));
    // Inside the triangle's bounding box but outside the triangle, which at this height reaches
    // only 0.1 to either side.
    EXPECT_TRUE(Near(frame.AtWorld({-0.8f, 0.8f}), RenderFixture::BACKGROUND));
}

TEST(SceneRenderer, RedrawsAShapeWhoseOutlineChanged) {
    RenderFixture frame;
    ShapeRenderer& shape = AddBox(frame.game.scene(), {1.0f, 1.0f}, RED);
    // The frame before the change matters: an outline kept from it would leave the box at its old
    // width, and x = 1.5 would stay background.
    frame.Render();
    ASSERT_TRUE(Near(frame.AtWorld({1.5f, 0.0f}), RenderFixture::BACKGROUND));
    shape.GetComponent<BoxCollider2D>()->SetSize({4.0f, 1.0f});
    frame.Render();

    EXPECT_TRUE(Near(frame.AtWorld({1.5f, 0.0f}), RED, 10));
}

TEST(SceneRenderer, StrokesOutlinesOnTheShapeEdge) {
    RenderFixture frame;
    Node& stone = frame.game.scene().CreateNode("Stone");
    stone.AddComponent<BoxCollider2D>().SetSize({2.0f, 2.0f});
    auto& outline = stone.AddComponent<OutlineRenderer>();
    outline.color = WHITE;
    outline.width = 0.1f;
    frame.Render();

    EXPECT_TRUE(Near(frame.AtWorld({1.0f, 0.0f}), WHITE));
    EXPECT_TRUE(Near(frame.AtWorld({0.0f, -1.0f}), WHITE));
    // The inside stays empty, since an outline renderer alone strokes the edge and does not fill
    // the shape.
    EXPECT_TRUE(Near(frame.AtWorld({0.0f, 0.0f}), RenderFixture::BACKGROUND));
    EXPECT_TRUE(Near(frame.AtWorld({1.2f, 0.0f}), RenderFixture::BACKGROUND));
}

TEST(SceneRenderer, MergesNeighbouringBatchesOfTheSameTexture) {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    // Without an enabled camera the boxes would not be drawn and there would be nothing to count.
    game.scene().CreateNode("Camera").AddComponent<Camera>();
    for (int i = 0; i < 3; ++i) {
        AddBox(game.scene(), {1.0f, 1.0f}, RED, {static_cast<float>(i), 0.0f});
    }
    NullRenderDevice device;
    MapSpriteSource sprites;
    sprites.frames["dot"] = {
        device.CreateTexture({1, 1}, std::vector<uint32_t>{0xFFFFFFFF}), {}, {1.0f, 1.0f}, {1, 1}};
    SceneRenderer renderer;
    renderer.Render(game.scene(), device, sprites, 0.0);
    EXPECT_EQ(device.drawCalls(), 1u);

    auto& dot = game.scene().CreateNode("Dot").AddComponent<SpriteRenderer>();
    dot.sprite = "dot";
    dot.sortingLayer = SortingLayer::Objects;
    // Added after the dot, because equal keys draw in scene order: three boxes, the dot, then this
    // box. The dot's texture parts the plain boxes into two batches, which makes three calls,
    // added to the one from the first frame since the counter runs on.
    AddBox(game.scene(), {1.0f, 1.0f}, RED);
    renderer.Render(game.scene(), device, sprites, 0.0);
    EXPECT_EQ(device.drawCalls(), 1u + 3u);
}

}  // namespace
