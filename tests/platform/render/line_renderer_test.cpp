/*
 * Draws lines into a draw list and checks the resulting triangles vertex by vertex. The fixture
 * owns a game with one line renderer, and a captured frame turns the line's current settings into
 * batches. The tests rely on the vertex order of a segment's quad: 0 and 1 are the start and end
 * on the left side of the direction of travel, 2 and 3 the end and start on the right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/game.h"
#include "platform/render/line_renderer.h"
#include "tests/platform/render/drawn_frame.h"

namespace {

// Members are built in the order they are declared, so the game has to stand before the node and
// the node before the line.
struct LineFixture {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    Node& node = game.scene().CreateNode("Line");
    LineRenderer& line = node.AddComponent<LineRenderer>();
    DrawnFrame frame;

    void Through(std::initializer_list<Vec2> points) {
        // The count goes first, because SetPosition ignores an index beyond it.
        line.SetPositionCount(static_cast<int>(points.size()));
        int index = 0;
        for (Vec2 point : points) {
            line.SetPosition(index++, point);
        }
    }
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(LineRenderer, TwoPointsMakeOneQuadWithTheEndWidthsAndColours) {
    LineFixture f;
    f.Through({{0.0f, 0.0f}, {2.0f, 0.0f}});
    f.line.startWidth = 0.2f;
    f.line.endWidth = 0.6f;
    f.line.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    f.line.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    f.line.sortingLayer = 40;

    f.frame.Of(f.line);

    ASSERT_EQ(f.frame.list.batches().size(), 1u);
    EXPECT_EQ(f.frame.list.batches()[0].key.sortingLayer, 40);
    EXPECT_EQ(f.frame.list.batches()[0].texture, 0u) << "no sprite draws plain colour";
    EXPECT_EQ(f.frame.triangles(), 2u);
    // Vertices 0 and 3 span the start of the line, 1 and 2 its end.
    EXPECT_NEAR(Distance(f.frame.Vertex(0).position, f.frame.Vertex(3).position), 0.2f, 1e-5f);
    EXPECT_NEAR(Distance(f.frame.Vertex(1).position, f.frame.Vertex(2).position), 0.6f, 1e-5f);
    EXPECT_EQ(f.frame.Vertex(0).color, f.line.startColor);
    EXPECT_EQ(f.frame.Vertex(1).color, f.line.endColor);
}

TEST(LineRenderer, RightAngleCornerIsMitredSoBothLegsKeepTheirWidth) {
    LineFixture f;
    f.Through({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}});
    f.line.startWidth = f.line.endWidth = 0.2f;

    f.frame.Of(f.line);

    ASSERT_EQ(f.frame.triangles(), 4u);
    // The end of the first leg and the start of the second share the mitred corner.
    ExpectNear(f.frame.Vertex(1).position, {0.9f, 0.1f});
    // Half the width is 0.1, and the mitre moves the corner by that much along both axes, left and
    // up for one side, right and down for the other. The corner ends up 0.14 from the point, so
    // both legs stay 0.2 wide.
    ExpectNear(f.frame.Vertex(2).position, {1.1f, -0.1f});
    ExpectNear(f.frame.Vertex(4).position, {0.9f, 0.1f});
    ExpectNear(f.frame.Vertex(7).position, {1.1f, -0.1f});
}

TEST(LineRenderer, HairpinTurnsStayCloseToTheirPoint) {
    // At 0 the line runs straight back on itself and the two sides have no common mitre direction.
    // At 0.02 one exists, but a full mitre would shoot out about 10 units, 0.1 / sin(0.01).
    for (const float back : {0.0f, 0.02f}) {
        LineFixture f;
        f.Through({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, back}});
        f.line.startWidth = f.line.endWidth = 0.2f;

        f.frame.Of(f.line);

        ASSERT_EQ(f.frame.triangles(), 4u);
        for (const RenderVertex& vertex : f.frame.list.vertices()) {
            ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
            // The far ends of the legs lie about 1 from the turn; a line's width on top of that is
            // as far as a vertex may reach.
            EXPECT_LE(Distance(vertex.position, {1.0f, 0.0f}), 1.0f + 0.2f + 1e-4f) << "back " << back;
        }
    }
}

struct TextureCase {
    const char* name;
    float length;
    float textureScale;
    Vec2 textureOffset;
    size_t triangles;
    Vec2 firstUv;
    Vec2 secondUv;
    float secondX;

    // GoogleTest finds this by its argument type and prints the case's name in place of its raw
    // bytes.
    friend void PrintTo(const TextureCase& run, std::ostream* out) { *out << run.name; }
};

class LineTexture : public testing::TestWithParam<TextureCase> {};

// The "line" picture sits at (0.5, 0.25)..(0.75, 0.5) of the atlas.
TEST_P(LineTexture, RepeatsThePictureInsideItsFrame) {
    const TextureCase& run = GetParam();
    LineFixture f;
    f.Through({{0.0f, 0.0f}, {run.length, 0.0f}});
    f.line.sprite = "line";
    f.line.textureScale = run.textureScale;
    f.line.textureOffset = run.textureOffset;

    f.frame.Of(f.line);

    EXPECT_EQ(f.frame.list.batches()[0].texture, 7u);
    EXPECT_EQ(f.frame.triangles(), run.triangles);
    ExpectNear(f.frame.Vertex(0).uv, run.firstUv);
    ExpectNear(f.frame.Vertex(1).uv, run.secondUv);
    EXPECT_NEAR(f.frame.Vertex(1).position.x, run.secondX, 1e-4f);
    // A vertex outside the frame would show a neighbouring picture of the atlas, so repeats have
    // to be cut into separate quads.
    for (const RenderVertex& vertex : f.frame.list.vertices()) {
        EXPECT_TRUE(vertex.uv.x >= 0.5f - 1e-5f && vertex.uv.x <= 0.75f + 1e-5f) << vertex.uv.x;
        EXPECT_TRUE(vertex.uv.y >= 0.25f - 1e-5f && vertex.uv.y <= 0.5f + 1e-5f) << vertex.uv.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LineRenderer, LineTexture,
    testing::Values(
        TextureCase{"StretchedOverTheWholeLine", 2.0f, 0.0f, {}, 2, {0.5f, 0.25f}, {0.75f, 0.25f}, 2.0f},
        TextureCase{"CutAtEveryRepeat", 1.2f, 0.5f, {}, 6, {0.5f, 0.25f}, {0.75f, 0.25f}, 0.5f},
        TextureCase{
            "OffsetSlidesAlong", 1.0f, 1.0f, {0.25f, 0.0f}, 4, {0.5625f, 0.25f}, {0.75f, 0.25f}, 0.75f},
        TextureCase{
            "OffsetSlidesAcross", 1.0f, 1.0f, {0.0f, 0.5f}, 4, {0.5f, 0.375f}, {0.75f, 0.375f}, 1.0f}));

TEST(LineRenderer, LocalPointsArePlacedByTheNode) {
    LineFixture f;
    f.Through({{0.0f, 0.0f}, {1.0f, 0.0f}});
    f.line.useWorldSpace = false;
    f.line.startWidth = f.line.endWidth = 0.2f;
    f.node.transform().SetLocalPosition({2.0f, 3.0f});
    f.node.transform().SetLocalRotation(90.0f);

    f.frame.Of(f.line);

    // The left side of the start is (0, 0.1) locally; a quarter turn makes it (−0.1, 0), and the
    // node's position moves it to (1.9, 3).
    ExpectNear(f.frame.Vertex(0).position, {1.9f, 3.0f});
    ExpectNear(f.frame.Vertex(1).position, {1.9f, 4.0f});
}

TEST(LineRenderer, BadIndicesAreLoggedAndIgnored) {
    LineFixture f;
    f.Through({{0.0f, 0.0f}, {1.0f, 0.0f}});

    f.line.SetPosition(2, {5.0f, 5.0f});
    f.line.SetPosition(-1, {5.0f, 5.0f});
    f.line.SetPositionCount(-3);

    EXPECT_TRUE(f.game.log().Contains("SetPosition index 2 with 2 positions"));
    EXPECT_TRUE(f.game.log().Contains("position count -3"));
    // A negative count is logged and leaves the line empty, so nothing is drawn.
    EXPECT_EQ(f.line.positionCount(), 0);
    EXPECT_EQ(f.frame.Of(f.line).list.batches().size(), 0u);
}

}  // namespace
