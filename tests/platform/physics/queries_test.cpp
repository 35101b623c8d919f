/*
 * Asks the physics world what a ray, a point or a circle meets, and which layers collide at all.
 * The query tests never run a step, so colliders, trigger flags and layers must count as soon as
 * they are set. The layer test does run, because there the question is whether a box rests on the
 * ground or sinks through it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/platform/physics/physics_fixture.h"

namespace {

constexpr int ZONE_LAYER = 4;

// A trigger zone centred at x = 2 and a solid crate centred at x = 4, both 1 m wide, on the x axis.
struct Lane : PhysicsFixture {
    // Members are built in the order written, after the fixture they derive from, so the nodes
    // exist before the colliders are added to them.
    Node& zone = Place("Zone", {2.0f, 0.0f});
    Node& crate = Place("Crate", {4.0f, 0.0f});
    BoxCollider2D& zoneShape = zone.AddComponent<BoxCollider2D>();
    BoxCollider2D& crateShape = crate.AddComponent<BoxCollider2D>();

    Lane() {
        zone.layer = ZONE_LAYER;
        zoneShape.SetIsTrigger(true);
    }
};

TEST(Raycast, ReturnsTheFirstHitTriggersIncluded) {
    Lane lane;
    const RaycastHit2D hit = lane.physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f);

    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &lane.zoneShape);
    // The zone's near face is at 2 - 0.5 = 1.5, and 1.5 of a ray 10 long gives the fraction 0.15.
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.15f, 1e-5f);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
    // The zone has a collider but no Rigidbody2D, so the hit names no body.
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST(Raycast, LayerMaskLengthAndStartChooseWhatIsHit) {
    Lane lane;
    // One bit per layer: clearing bit 4 leaves every other layer in the mask.
    const uint32_t noZone = PhysicsWorld::ALL_LAYERS & ~(1u << ZONE_LAYER);

    EXPECT_EQ(lane.physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 10.0f, noZone).collider, &lane.crateShape);
    // The ray ends at x = 1, half a metre short of the zone.
    EXPECT_FALSE(lane.physics.Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 1.0f));
    EXPECT_FALSE(lane.physics.Raycast({0.0f, 0.0f}, {-1.0f, 0.0f}));
    // A direction of zero length hits nothing.
    EXPECT_FALSE(lane.physics.Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
    // A ray from inside a collider passes out of it.
    EXPECT_FALSE(lane.physics.Raycast({4.0f, 0.0f}, {1.0f, 0.0f}));
    EXPECT_EQ(lane.physics.Raycast({6.0f, 0.0f}, {-1.0f, 0.0f}).collider, &lane.crateShape);
}

TEST(Overlap, PointFindsTheColliderThatContainsIt) {
    Lane lane;
    EXPECT_EQ(lane.physics.OverlapPoint({2.2f, 0.3f}), &lane.zoneShape);
    EXPECT_EQ(lane.physics.OverlapPoint({4.0f, 0.0f}), &lane.crateShape);
    // x = 3 lies in the gap between the zone, which ends at 2.5, and the crate, which begins at
    // 3.5.
    EXPECT_EQ(lane.physics.OverlapPoint({3.0f, 0.0f}), nullptr);
    EXPECT_EQ(lane.physics.OverlapPoint({2.2f, 0.3f}, ~(1u << ZONE_LAYER)), nullptr);
    EXPECT_TRUE(lane.zoneShape.OverlapPoint({2.2f, 0.3f}));
    EXPECT_FALSE(lane.crateShape.OverlapPoint({2.2f, 0.3f}));
}

TEST(Overlap, CircleFindsEveryColliderItTouchesOnce) {
    Lane lane;
    // Two pieces, one collider.
    Node& pair = lane.Place("Pair", {0.0f, 0.0f});
    // Both halves of the square must be touched by the circle below, or the test would not show
    // that a collider is listed only once.
    pair.AddComponent<PolygonCollider2D>().SetPaths({{{-0.5f, -0.5f}, {0, -0.5f}, {0, 0.5f}, {-0.5f, 0.5f}},
                                                     {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}});
    Node& ball = lane.Ball("Ball", {1.0f, 2.0f}, 0.2f);
    PhysicsFixture::Body(ball).SetSimulated(false);

    // The circle reaches from x = -0.2 to 2.2: over the seam of the pair at 0 and into the zone at
    // 1.5, but not to the crate at 3.5.
    std::vector<Collider2D*> found = lane.physics.OverlapCircleAll({1.0f, 0.0f}, 1.2f);
    std::vector<std::string> names;
    for (Collider2D* collider : found) {
        names.push_back(collider->node().name);
    }
    // Sorted, so that the order in which the query finds colliders does not matter.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Pair", "Zone"}));

    // The crate's top is at y = 0.5 and the circle reaches down to 1 - 0.6 = 0.4.
    EXPECT_EQ(lane.physics.OverlapCircle({4.0f, 1.0f}, 0.6f), &lane.crateShape);
    // The ball is right here, but a body that is not simulated is invisible to queries until it is
    // switched back on.
    EXPECT_EQ(lane.physics.OverlapCircle({1.0f, 2.0f}, 0.5f), nullptr);
    PhysicsFixture::Body(ball).SetSimulated(true);
    EXPECT_EQ(lane.physics.OverlapCircle({1.0f, 2.0f}, 0.5f), ball.GetComponent<Collider2D>());
}

TEST(LayerMatrix, IgnoredLayerPairsPassThroughEachOther) {
    const struct {
        const char* name;
        bool ignoreBeforeLanding;
        bool changeLayerAfterLanding;
    } cases[] = {
        {"ignored from the start", true, false},
        {"ignored while resting", false, false},
        {"moved to an ignored layer while resting", false, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsFixture world;
        world.Ground();
        Node& sinker = world.Box("Sinker", {-2.0f, 1.0f});
        Node& stayer = world.Box("Stayer", {2.0f, 1.0f});
        // For the layer change the sinker starts on 9, which still collides with the ground, and
        // moves to 8 only after landing. The stayer remains on 9 to show that other pairs are
        // unaffected.
        sinker.layer = test.changeLayerAfterLanding ? 9 : 8;
        stayer.layer = 9;
        if (test.ignoreBeforeLanding) {
            world.physics.IgnoreLayerCollision(8, 0);
        }
        world.Run(1.0);
        if (!test.ignoreBeforeLanding) {
            // Confirms that the box had landed, so that what follows tests a contact which already
            // exists.
            EXPECT_NEAR(sinker.transform().position().y, 0.5f, 0.03f);
            world.physics.IgnoreLayerCollision(8, 0);
            sinker.layer = 8;
            world.Run(1.0);
        }

        // Set as (8, 0) and read as (0, 8): the order of the pair does not matter.
        EXPECT_TRUE(world.physics.GetIgnoreLayerCollision(0, 8));
        EXPECT_LT(sinker.transform().position().y, -1.0f);
        EXPECT_NEAR(stayer.transform().position().y, 0.5f, 0.03f);
    }
}

}  // namespace
