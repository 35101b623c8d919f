/*
 * Drops balls and blocks onto polygon and edge colliders, so that the height at which something
 * rests shows which shapes were really built. Shape counts back this up, because one outline may
 * turn into several convex pieces or into none. Outlines too thin or too small, scaled nodes and
 * edits to the list of paths are covered as well.
 */
#include <gtest/gtest.h>

#include "platform/geometry/convex_decomposition.h"
#include "platform/physics/edge_collider2d.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

// Outside 3 wide and 3 high; the gap between the arms is 1 wide and its floor lies at y = 1.
const Path2 U_SHAPE = {{-1.5f, 0}, {1.5f, 0},  {1.5f, 3},  {0.5f, 3},
                       {0.5f, 1},  {-0.5f, 1}, {-0.5f, 3}, {-1.5f, 3}};

// Adds no Rigidbody2D, so the polygon stays fixed where it is.
Node& StaticPolygon(PhysicsFixture& world, const std::string& name, Path2 outline) {
    Node& node = world.Place(name, {0.0f, 0.0f});
    node.AddComponent<PolygonCollider2D>().SetPath(0, std::move(outline));
    return node;
}

TEST(PolygonCollider2D, AConcaveOutlineHoldsABallBetweenItsArms) {
    PhysicsFixture world;
    Node& cup = StaticPolygon(world, "Cup", U_SHAPE);
    // At 0.8 across the ball fits into the gap of 1 and comes to rest at 1 + 0.4 = 1.4.
    Node& ball = world.Ball("Ball", {0.0f, 5.0f}, 0.4f);
    world.Run(3.0);

    EXPECT_GE(cup.GetComponent<PolygonCollider2D>()->shapeCount(), 2);
    // On the hull it would rest at y = 3.4; in the U it lies on the inner floor.
    EXPECT_NEAR(ball.transform().position().y, 1.4f, 0.03f);
    EXPECT_NEAR(ball.transform().position().x, 0.0f, 0.03f);
}

TEST(PolygonCollider2D, DegenerateOutlinesMakeNoShape) {
    const struct {
        const char* name;
        Path2 outline;
        // Whether Validate complains. An outline without area is an error in the data; the last
        // two have area but are only 2 to 3 mm thick, and yield no shape without being reported.
        bool reported;
    } cases[] = {
        {"collinear", {{-1, 0}, {0, 0}, {1, 0}}, true},
        {"duplicate points", {{0, 0}, {0, 0}, {1, 1}, {1, 1}}, true},
        {"two points", {{0, 0}, {1, 0}}, true},
        {"tiny", {{0, 0}, {0.002f, 0}, {0, 0.002f}}, false},
        {"sliver", {{-2, 0}, {2, 0}, {2, 0.003f}}, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsFixture world;
        Node& floor = StaticPolygon(world, "Floor", test.outline);
        Node& ball = world.Ball("Ball", {0.0f, 2.0f}, 0.25f);
        // A free fall of one second covers about 4.9 m, from y = 2 to about -2.9, far below the
        // limit checked at the end.
        world.Run(1.0);

        const auto& polygon = *floor.GetComponent<PolygonCollider2D>();
        EXPECT_EQ(polygon.shapeCount(), 0);
        EXPECT_EQ(polygon.Validate().empty(), !test.reported);
        // No stand-in shape either: the ball falls straight through.
        EXPECT_LT(ball.transform().position().y, -1.0f);
    }
}

TEST(PolygonCollider2D, ShapesFollowTheNodesScale) {
    const struct {
        const char* name;
        Vec2 scale;
        // Half the block's height, 0.5, times the vertical scale: 0.5 * 3 = 1.5 when stretched.
        // Mirroring in x leaves the height alone.
        float restingY;
    } cases[] = {
        {"doubled", {2.0f, 2.0f}, 1.0f},
        {"mirrored", {-1.0f, 1.0f}, 0.5f},
        {"stretched", {1.0f, 3.0f}, 1.5f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsFixture world;
        world.Ground();
        Node& block = world.Place("Block", {0.0f, 3.0f});
        block.transform().SetLocalScale(test.scale);
        block.AddComponent<Rigidbody2D>();
        // An L: concave, so a mirrored node needs its pieces' winding turned round.
        auto& polygon = block.AddComponent<PolygonCollider2D>();
        polygon.SetPath(
            0, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.5f}, {-0.5f, 0.5f}});
        world.Run(2.0);

        // The L has one inward corner and splits in two whatever the scale.
        EXPECT_EQ(polygon.shapeCount(), 2);
        EXPECT_NEAR(block.transform().position().y, test.restingY, 0.03f);
    }
}

TEST(PolygonCollider2D, KeepsItsOutlinesAsGiven) {
    PhysicsFixture world;
    Node& node = world.Place("Shape", {});
    auto& polygon = node.AddComponent<PolygonCollider2D>();
    polygon.SetPaths({U_SHAPE, {{3, 0}, {4, 0}, {4, 1}}});

    EXPECT_EQ(polygon.pathCount(), 2);
    EXPECT_EQ(polygon.GetPath(0), U_SHAPE);
    // Index 2 is one past the last path and gives an empty outline instead of failing.
    EXPECT_TRUE(polygon.GetPath(2).empty());
    // The expected count comes from the decomposition itself, so the test does not depend on how
    // many pieces the U is cut into. The triangle is convex and adds one.
    EXPECT_EQ(polygon.shapeCount(),
              static_cast<int>(ConvexDecomposition().Decompose(Polygon(U_SHAPE)).size()) + 1);

    // Shrinking the count drops the last path, and its shape must go with it without any step
    // being run.
    polygon.SetPathCount(1);
    EXPECT_EQ(polygon.shapeCount(),
              static_cast<int>(ConvexDecomposition().Decompose(Polygon(U_SHAPE)).size()));
}

TEST(EdgeCollider2D, AFloorOfSegmentsCarriesABall) {
    PhysicsFixture world;
    Node& floor = world.Place("Floor", {0.0f, 0.0f});
    // Four points make three segments: a flat middle from x = -1 to 1 with a slope on either side
    // that keeps the ball from rolling off.
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-3, 1}, {-1, 0}, {1, 0}, {3, 1}});
    Node& ball = world.Ball("Ball", {0.2f, 3.0f}, 0.5f);
    world.Run(3.0);

    EXPECT_EQ(floor.GetComponent<EdgeCollider2D>()->shapeCount(), 3);
    // The middle segment lies at y = 0, so the centre rests one radius above it.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
}

}  // namespace
