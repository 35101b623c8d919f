/*
 * Runs small physics scenes and compares the outcome with values worked out by hand from the
 * equations of motion. A test builds a world through the fixture, changes a rigidbody, a collider
 * or a transform, usually lets the game step, then reads the result back from the body, the node's
 * transform or the collider. Where the number of steps matters, the clock's own fixed step count
 * goes into the expected value. Exact comparisons stand where a value must not have changed at
 * all; computed motion gets a tolerance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/physics/physics_fixture.h"

namespace {

constexpr float G = 9.81f;
constexpr float STEP = 0.02f;

TEST(Rigidbody2D, FallsUnderGravityByTheIntegratedAmount) {
    PhysicsFixture world;
    Node& box = world.Box("Box", {0.0f, 50.0f});
    world.Run(1.0);

    const auto steps = static_cast<float>(world.game.clock().fixedStepCount());
    // One second at 0.02 s a step is 50 steps, give or take one for rounding in the clock. The
    // checks below use the counted steps, so a run of 49 or 51 still has an exact expected value.
    ASSERT_NEAR(steps, 50.0f, 1.0f);
    // Box2D integrates velocity first, then position: after n steps y drops by g·h²·n(n+1)/2.
    const float dropped = 50.0f - box.transform().position().y;
    // With 50 steps this is 9.81 · 0.0004 · 50 · 51 / 2 ≈ 5.003 m.
    EXPECT_NEAR(dropped, G * STEP * STEP * steps * (steps + 1.0f) / 2.0f, 1e-3f);
    // The textbook ½·g·t² gives 4.905 m for the same second. The stepped fall is longer by a
    // factor of (n+1)/n, 2% at 50 steps, which is why 3% is allowed here.
    EXPECT_NEAR(dropped, 0.5f * G * (steps * STEP) * (steps * STEP), 0.03f * dropped);
    EXPECT_NEAR(PhysicsFixture::Body(box).velocity().y, -G * STEP * steps, 1e-3f);
}

TEST(Rigidbody2D, NothingMovesWhileTheTimeScaleIsZero) {
    PhysicsFixture world;
    Node& box = world.Box("Box", {1.0f, 5.0f});
    PhysicsFixture::Body(box).SetVelocity({3.0f, 0.0f});
    // The body already has a sideways speed and gravity acts on it, so even one fixed step would
    // shift it. That makes the exact comparisons below meaningful.
    world.game.clock().SetTimeScale(0.0f);
    world.Run(1.0);

    EXPECT_EQ(world.game.clock().fixedStepCount(), 0u);
    EXPECT_EQ(box.transform().position(), (Vec2{1.0f, 5.0f}));
    EXPECT_EQ(PhysicsFixture::Body(box).position(), (Vec2{1.0f, 5.0f}));
}

// Box2D recomputes the mass from the shapes on each of these changes.
TEST(Rigidbody2D, ExplicitMassSurvivesEveryChangeThatResetsIt) {
    // The changes run after SetMass, each in its own world, so a failure points at one change and
    // not at what an earlier one left behind.
    const std::vector<std::pair<const char*, std::function<void(Node&)>>> changes = {
        {"kinematic and back",
         [](Node& node) {
             // A kinematic body has no mass in Box2D, so the way back to dynamic has to restore
             // the 3 kg as well as the type.
             PhysicsFixture::Body(node).SetBodyType(RigidbodyType2D::Kinematic);
             PhysicsFixture::Body(node).SetBodyType(RigidbodyType2D::Dynamic);
         }},
        {"freeze rotation",
         [](Node& node) { PhysicsFixture::Body(node).SetConstraints({.freezeRotation = true}); }},
        {"another collider", [](Node& node) { node.AddComponent<CircleCollider2D>().SetRadius(2.0f); }},
        {"resized shape",
         [](Node& node) {
             node.GetComponent<BoxCollider2D>()->SetSize({4.0f, 4.0f});
         }},
        {"collider off and on",
         [](Node& node) {
             // With its one collider off, the body has no shape to take a mass from; the explicit
             // value has to outlive that gap.
             node.GetComponent<BoxCollider2D>()->SetEnabled(false);
             node.GetComponent<BoxCollider2D>()->SetEnabled(true);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        PhysicsFixture world;
        world.physics.SetGravity({});
        Node& box = world.Box("Box", {0.0f, 0.0f});
        Rigidbody2D& body = PhysicsFixture::Body(box);
        body.SetMass(3.0f);
        change(box);

        EXPECT_FLOAT_EQ(body.mass(), 3.0f);
        // The getter alone could be returning a stored setting. An impulse of 6 on 3 kg must give
        // 2 m/s, which shows the mass the simulation really uses. The speed is read with no step
        // in between, so an impulse has to act at once.
        body.AddForce({6.0f, 0.0f}, ForceMode2D::Impulse);
        EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);
    }
}

TEST(Rigidbody2D, InertiaScalesWithTheExplicitMass) {
    PhysicsFixture world;
    Rigidbody2D& light = PhysicsFixture::Body(world.Box("Light", {0.0f, 0.0f}, {2.0f, 1.0f}));
    Rigidbody2D& heavy = PhysicsFixture::Body(world.Box("Heavy", {5.0f, 0.0f}, {2.0f, 1.0f}));
    light.SetMass(1.0f);
    heavy.SetMass(4.0f);

    // A 2 × 1 box of mass m: m·(4 + 1)/12.
    EXPECT_NEAR(light.inertia(), 5.0f / 12.0f, 1e-4f);
    // Both boxes have the same shape, so the inertia grows by the mass ratio alone: 5/12 ≈ 0.417
    // becomes 4 · 5/12 ≈ 1.667.
    EXPECT_NEAR(heavy.inertia(), 4.0f * 5.0f / 12.0f, 1e-4f);
}

// Box2D aborts on a shape that loses its rotational inertia to rounding; such a shape is left out instead.
TEST(Rigidbody2D, AShapeFarFromItsBodyForItsSizeIsLeftOutWithoutStoppingTheGame) {
    PhysicsFixture world;
    Node& far = world.Box("Far", {0.0f, 0.0f}, {0.1f, 0.1f});
    // About its own centre the box has an inertia of m · 0.02/12 ≈ 0.0017·m, while the offset adds
    // m · 10000² = 10⁸·m. Neighbouring floats near 10⁸ are 8 apart, so the box's own share
    // vanishes in the sum.
    far.GetComponent<BoxCollider2D>()->SetOffset({10000.0f, 0.0f});
    // The smallest piece a cut may leave, as far from its body as the end of a long plank.
    Node& near = world.Box("Near", {5.0f, 0.0f}, {0.02f, 0.02f});
    // Here the own share is m · 0.0008/12 ≈ 6.7·10⁻⁵·m beside 9·m from the offset. Floats near 9
    // are about 10⁻⁶ apart, so it survives and the shape must be kept.
    near.GetComponent<BoxCollider2D>()->SetOffset({3.0f, 0.0f});
    world.Run(0.1);

    EXPECT_EQ(far.GetComponent<BoxCollider2D>()->shapeCount(), 0);
    EXPECT_EQ(near.GetComponent<BoxCollider2D>()->shapeCount(), 1);
    EXPECT_GT(PhysicsFixture::Body(near).inertia(), 0.0f);
}

TEST(Rigidbody2D, FreezeConstraintsHoldTheirAxes) {
    struct Case {
        const char* name;
        RigidbodyConstraints2D constraints;
        // Which motions must remain once the constraint is set.
        bool xMoves, yMoves, turns;
    };
    const Case cases[] = {
        {"x", {.freezePositionX = true}, false, true, true},
        {"y", {.freezePositionY = true}, true, false, true},
        {"rotation", {.freezeRotation = true}, true, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsFixture world;
        Node& box = world.Box("Box", {0.0f, 10.0f});
        Rigidbody2D& body = PhysicsFixture::Body(box);
        // The constraint comes first, so the velocities and the torque impulse that follow act on
        // a body that is already frozen on that axis.
        body.SetConstraints(test.constraints);
        // Only x needs a push; gravity sets y in motion by itself.
        body.SetVelocity({3.0f, 0.0f});
        body.SetAngularVelocity(90.0f);
        body.AddTorque(5.0f, ForceMode2D::Impulse);
        world.Run(0.5);

        const Vec2 at = box.transform().position();
        // Compares "has moved" with "should move", so a frozen axis must keep its starting value
        // to the last bit, with no drift tolerated.
        EXPECT_EQ(at.x != 0.0f, test.xMoves) << at.x;
        EXPECT_EQ(at.y != 10.0f, test.yMoves) << at.y;
        EXPECT_EQ(box.transform().rotation() != 0.0f, test.turns) << box.transform().rotation();
        EXPECT_EQ(body.velocity().x != 0.0f, test.xMoves);
        EXPECT_EQ(body.velocity().y != 0.0f, test.yMoves);
    }
}

TEST(Rigidbody2D, ACloneStartsAtRestWithTheSameSettings) {
    PhysicsFixture world;
    Node& original = world.Box("Original", {0.0f, 20.0f});
    Rigidbody2D& body = PhysicsFixture::Body(original);
    body.SetMass(2.5f);
    body.SetAngularDrag(0.7f);
    body.SetGravityScale(0.5f);
    body.SetConstraints({.freezeRotation = true});
    body.SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    body.SetSharedMaterial(PhysicsMaterial2D{.friction = 0.1f, .bounciness = 0.6f});
    world.Run(0.2);
    // Set after the run, so the original is surely moving and turning when it is copied and the
    // clone's zeros mean something.
    body.SetVelocity({4.0f, 1.0f});
    body.SetAngularVelocity(30.0f);

    Node& copy = world.scene.Instantiate(original);
    Rigidbody2D& cloned = PhysicsFixture::Body(copy);
    EXPECT_EQ(cloned.velocity(), Vec2{});
    EXPECT_EQ(cloned.angularVelocity(), 0.0f);
    EXPECT_EQ(cloned.position(), original.transform().position());
    EXPECT_FLOAT_EQ(cloned.mass(), 2.5f);
    EXPECT_FLOAT_EQ(cloned.angularDrag(), 0.7f);
    EXPECT_FLOAT_EQ(cloned.gravityScale(), 0.5f);
    EXPECT_EQ(cloned.constraints(), body.constraints());
    EXPECT_EQ(cloned.collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
    EXPECT_EQ(cloned.sharedMaterial(), body.sharedMaterial());
    // Copying must leave the original's own motion alone.
    EXPECT_EQ(body.velocity(), (Vec2{4.0f, 1.0f}));

    // Out of the original's way, the clone's body shows the settings are real: half gravity from rest.
    copy.transform().SetPosition({10.0f, 20.0f});
    const uint64_t before = world.game.clock().fixedStepCount();
    world.Run(0.2);
    const auto steps = static_cast<float>(world.game.clock().fixedStepCount() - before);
    // Ten steps at half gravity give −0.5 · 9.81 · 0.02 · 10 ≈ −0.98 m/s.
    EXPECT_NEAR(cloned.velocity().y, -0.5f * G * STEP * steps, 1e-4f);
    EXPECT_EQ(cloned.velocity().x, 0.0f);
}

TEST(Rigidbody2D, CollidersOfChildNodesJoinTheNearestBody) {
    PhysicsFixture world;
    Node& parent = world.Place("Parent", {0.0f, 5.0f});
    Node& arm = world.Place("Arm", {2.0f, 0.0f}, &parent);
    Node& loose = world.Place("Loose", {-3.0f, 0.0f});
    // The arm gets its collider before the parent has a rigidbody, so adding the body has to pull
    // in colliders that already exist further down the tree.
    auto& armShape = arm.AddComponent<BoxCollider2D>();
    auto& body = parent.AddComponent<Rigidbody2D>();
    auto& looseShape = loose.AddComponent<BoxCollider2D>();

    EXPECT_EQ(armShape.attachedRigidbody(), &body);
    EXPECT_EQ(looseShape.attachedRigidbody(), nullptr);
    EXPECT_EQ(looseShape.shapeCount(), 1);
    // One body for the parent with the arm's shape on it, and one for the loose box, which has no
    // rigidbody above it.
    EXPECT_EQ(world.physics.bodyCount(), 2u);

    // The arm's box sits 2 m right of the body's origin, so the centre of mass does too.
    EXPECT_NEAR(body.worldCenterOfMass().x, 2.0f, 1e-5f);
    world.Run(0.5);
    // Half a second of falling is about 1.2 m, taking the arm from y = 5 to below 4. Gravity acts
    // at the centre of mass, so the pair falls without turning and the arm stays 2 m to the side.
    EXPECT_LT(arm.transform().position().y, 4.0f);
    EXPECT_NEAR(arm.transform().position().x - parent.transform().position().x, 2.0f, 1e-4f);

    // Without the rigidbody the arm stays in the world as a static collider.
    body.SetEnabled(false);
    EXPECT_EQ(armShape.attachedRigidbody(), nullptr);
    EXPECT_EQ(armShape.shapeCount(), 1);
    EXPECT_EQ(world.physics.bodyCount(), 2u);
}

TEST(Rigidbody2D, ANodeMovedByHandTeleportsItsBody) {
    PhysicsFixture world;
    Node& level = world.Place("Level", {0.0f, 0.0f});
    Node& box = world.Box("Box", {0.0f, 5.0f});
    box.SetParent(&level);
    // Without gravity the hand-set pose is also the pose expected after the step.
    world.physics.SetGravity({});
    world.Run(0.1);

    box.transform().SetLocalPosition({3.0f, 4.0f});
    box.transform().SetLocalRotation(45.0f);
    // The body has to follow its node and the node's parent together: (10, 0) + (3, 4) = (13, 4).
    level.transform().SetLocalPosition({10.0f, 0.0f});
    world.game.Step(STEP);

    EXPECT_NEAR(PhysicsFixture::Body(box).position().x, 13.0f, 1e-4f);
    EXPECT_NEAR(PhysicsFixture::Body(box).position().y, 4.0f, 1e-4f);
    EXPECT_NEAR(PhysicsFixture::Body(box).rotation(), 45.0f, 1e-3f);
    // Taking the body's pose back into the node must not write the world x of 13 into the local
    // position: 13 − 10 = 3.
    EXPECT_NEAR(box.transform().localPosition().x, 3.0f, 1e-4f);
}

TEST(Rigidbody2D, KinematicMovePositionArrivesInOneStepAndPushes) {
    PhysicsFixture world;
    Node& pusher = world.Box("Pusher", {0.0f, 0.5f});
    Rigidbody2D& kinematic = PhysicsFixture::Body(pusher);
    kinematic.SetBodyType(RigidbodyType2D::Kinematic);
    world.Ground();
    Node& crate = world.Box("Crate", {1.2f, 0.5f});
    world.Run(0.1);

    for (int i = 1; i <= 25; ++i) {
        // Targets lie 0.04 m apart and one fixed step's time passes between them, so 25 moves end
        // at x = 1.
        kinematic.MovePosition({0.04f * static_cast<float>(i), 0.5f});
        world.game.Step(STEP);
    }
    EXPECT_NEAR(kinematic.position().x, 1.0f, 1e-4f);
    // The travel speed of 0.04 / 0.02 = 2 m/s belongs to the move alone; once it has arrived the
    // body is at rest.
    EXPECT_EQ(kinematic.velocity(), Vec2{});
    // The crate began at 1.2, so it was carried along by at least 0.7 m.
    EXPECT_GT(crate.transform().position().x, 1.9f);
}

}  // namespace
