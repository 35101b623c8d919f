/*
 * Simulates small scenes with no display and checks which contact and trigger callbacks reach
 * which node, in what order and with what data. Nodes come from PhysicsFixture, and a ContactProbe
 * is attached before Run so that it logs from the first step. Afterwards the log is compared as
 * one exact string, so a missing, repeated or reordered callback fails the test just as a wrong
 * partner does. The later cases change or remove nodes between steps or inside a callback, where
 * the bookkeeping of contacts is most delicate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/platform/physics/physics_fixture.h"

namespace {

TEST(Contacts, EnterAndExitReachBothNodesWithThePreSolveVelocityAndPoints) {
    // A circle touches flat ground at one point, a flat box at the two ends of its lower edge.
    // Both shapes reach 0.5 below their centre, so from y = 5.5 each falls exactly 5 m.
    const struct {
        const char* name;
        bool ball;
        int points;
    } cases[] = {{"ball", true, 1}, {"flat box", false, 2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsFixture world;
        auto& ground = world.Ground().AddComponent<ContactProbe>();
        Node& faller = test.ball ? world.Ball("Faller", {0.0f, 5.5f}) : world.Box("Faller", {0.0f, 5.5f});
        auto& probe = faller.AddComponent<ContactProbe>();
        // The fall takes sqrt(2 * 5 / 9.81), about 1.01 s, which leaves roughly half a second for
        // the body to come to rest before the log is read.
        world.Run(1.5);

        ASSERT_EQ(probe.Summary(), "enter Ground");
        ASSERT_EQ(ground.Summary(), "enter Faller");
        // Dropped from 5 m: about 9.9 m/s at impact, which the solver then takes away.
        const ContactProbe::Heard& hit = probe.heard[0];
        // Positive although the node falls: the value is the partner's velocity minus the
        // receiver's own, 0 - (-9.9). The tolerance covers more than two steps of gravity at 9.81
        // / 60 = 0.16 m/s each.
        EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2.0f * 9.81f * 5.0f), 0.4f);
        EXPECT_NEAR(hit.relativeVelocity.x, 0.0f, 1e-4f);
        EXPECT_EQ(ground.heard[0].relativeVelocity, -hit.relativeVelocity);
        // This has to be an ASSERT, since the loop below uses the same indices for the ground's
        // points.
        ASSERT_EQ(hit.points.size(), static_cast<size_t>(test.points));
        for (size_t i = 0; i < hit.points.size(); ++i) {
            EXPECT_NEAR(hit.points[i].point.y, 0.0f, 0.05f);
            // Half the box's width is 0.5, and 0.01 is left for solver slack.
            EXPECT_LE(std::fabs(hit.points[i].point.x), 0.51f);
            // Each side gets the normal pointing towards itself: up for the body that landed, down
            // for the ground.
            EXPECT_NEAR(hit.points[i].normal.y, 1.0f, 1e-4f);
            EXPECT_NEAR(ground.heard[0].points[i].normal.y, -1.0f, 1e-4f);
        }
        EXPECT_NEAR(PhysicsFixture::Body(faller).velocity().y, 0.0f, 0.5f);

        // Lifting the node by its transform parts the pair without any bounce. In the following
        // 0.1 s it falls only about 5 cm, so no second enter can follow the exit.
        faller.transform().SetPosition({0.0f, 10.0f});
        world.Run(0.1);
        EXPECT_EQ(probe.Summary(), "enter Ground, exit Ground");
        EXPECT_EQ(ground.Summary(), "enter Faller, exit Faller");
    }
}

TEST(Contacts, AConcaveColliderReportsOncePerPartnerWithAllItsPoints) {
    PhysicsFixture world;
    Node& floor = world.Place("Floor", {0.0f, 0.0f});
    // Two squares that share the edge x = 0 form one floor 4 m wide with its top at y = 0.
    floor.AddComponent<PolygonCollider2D>().SetPaths(
        {{{-2, -1}, {0, -1}, {0, 0}, {-2, 0}}, {{0, -1}, {2, -1}, {2, 0}, {0, 0}}});
    auto& floorProbe = floor.AddComponent<ContactProbe>();
    // The plank reaches from x = -1.5 to 1.5 and so lies across both squares. Each square yields
    // two points, which must arrive as 2 + 2 = 4 points in a single enter.
    Node& plank = world.Box("Plank", {0.0f, 1.0f}, {3.0f, 0.5f});
    auto& plankProbe = plank.AddComponent<ContactProbe>();
    world.Run(1.0);

    ASSERT_EQ(plankProbe.Summary(), "enter Floor");
    EXPECT_EQ(floorProbe.Summary(), "enter Plank");
    EXPECT_EQ(plankProbe.heard[0].points.size(), 4u);
}

TEST(Contacts, TriggersReportEnterAndExitOnBothNodes) {
    PhysicsFixture world;
    Node& zone = world.Place("Zone", {0.0f, 0.0f});
    auto& area = zone.AddComponent<BoxCollider2D>();
    area.SetSize({4.0f, 1.0f});
    area.SetIsTrigger(true);
    auto& zoneProbe = zone.AddComponent<ContactProbe>();
    Node& ball = world.Ball("Ball", {0.0f, 3.0f}, 0.25f);
    auto& ballProbe = ball.AddComponent<ContactProbe>();

    // The zone covers y from -0.5 to 0.5. With radius 0.25 the ball touches it after falling 2.25
    // m (0.68 s) and leaves it after 3.75 m (0.87 s), so at 0.8 s it is still inside and at 1.4 s
    // well below.
    world.Run(0.8);
    EXPECT_EQ(ballProbe.Summary(), "triggerEnter Zone");
    EXPECT_EQ(zoneProbe.Summary(), "triggerEnter Ball");
    world.Run(0.6);
    EXPECT_EQ(ballProbe.Summary(), "triggerEnter Zone, triggerExit Zone");
    EXPECT_EQ(zoneProbe.Summary(), "triggerEnter Ball, triggerExit Ball");
    EXPECT_LT(ball.transform().position().y, -1.0f);
}

// Each change may tear down and rebuild shapes or bodies, but no step runs while the pair is
// apart. The logs must therefore show the first enter alone, with neither an exit nor a second
// enter.
TEST(Contacts, ContactsThatStopBetweenStepsAndTouchAgainGoOn) {
    const struct {
        const char* name;
        std::function<void(Node& zone, Node& ball)> change;
    } cases[] = {
        {"zone resized",
         [](Node& zone, Node&) {
             zone.GetComponent<BoxCollider2D>()->SetSize({5.0f, 2.0f});
         }},
        {"ball rescaled",
         [](Node&, Node& ball) {
             ball.transform().SetLocalScale({1.2f, 1.2f});
         }},
        {"ball retyped and back",
         [](Node&, Node& ball) {
             // Both calls come before the next step, so the simulation never steps the ball as a
             // kinematic body.
             PhysicsFixture::Body(ball).SetBodyType(RigidbodyType2D::Kinematic);
             PhysicsFixture::Body(ball).SetBodyType(RigidbodyType2D::Dynamic);
         }},
        {"ball off and on",
         [](Node&, Node& ball) {
             ball.SetActive(false);
             ball.SetActive(true);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsFixture world;
        world.Ground();
        // The zone reaches from y = -0.5 to 1.5 and the ball starts out resting on the ground
        // inside it, so both contacts begin without a fall.
        Node& zone = world.Place("Zone", {0.0f, 0.5f});
        auto& area = zone.AddComponent<BoxCollider2D>();
        area.SetSize({4.0f, 2.0f});
        area.SetIsTrigger(true);
        auto& zoneProbe = zone.AddComponent<ContactProbe>();
        Node& ball = world.Ball("Ball", {0.0f, 0.5f});
        auto& ballProbe = ball.AddComponent<ContactProbe>();
        // Long enough for the ball to fall asleep on the ground.
        world.Run(2.0);
        // An awake ball would make this a weaker test: the contacts have to survive the change
        // even when the body was asleep just before it.
        ASSERT_FALSE(PhysicsFixture::Body(ball).IsAwake());

        test.change(zone, ball);
        world.Run(0.5);
        EXPECT_EQ(zoneProbe.Summary(), "triggerEnter Ball");
        EXPECT_EQ(ballProbe.Summary(), "enter Ground, triggerEnter Zone");
    }
}

TEST(Contacts, ChildCollidersReportToTheirNodeAndToTheBodysNode) {
    PhysicsFixture world;
    world.Ground();
    // The cart has a body but no collider and the wheel a collider but no body, so the wheel's
    // shape belongs to the cart's body. One touch must be told once to each of the two nodes.
    Node& cart = world.Place("Cart", {0.0f, 2.0f});
    cart.AddComponent<Rigidbody2D>();
    auto& cartProbe = cart.AddComponent<ContactProbe>();
    Node& wheel = world.Place("Wheel", {0.0f, -0.5f}, &cart);
    wheel.AddComponent<CircleCollider2D>();
    auto& wheelProbe = wheel.AddComponent<ContactProbe>();
    world.Run(1.0);

    EXPECT_EQ(cartProbe.Summary(), "enter Ground");
    EXPECT_EQ(wheelProbe.Summary(), "enter Ground");
}

TEST(Contacts, DestroyingABodyInsideItsCallbackIsSafe) {
    const struct {
        const char* name;
        bool destroy;
        const char* groundHears;
    } cases[] = {
        // The exit of a contact whose collider has been destroyed is dropped.
        {"destroyed", true, "enter Ball"},
        // A deactivated collider still exists, so its partner hears the exit.
        {"deactivated", false, "enter Ball, exit Ball"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsFixture world;
        auto& ground = world.Ground().AddComponent<ContactProbe>();
        Node& ball = world.Ball("Ball", {0.0f, 2.0f});
        auto& probe = ball.AddComponent<ContactProbe>();
        const bool destroy = test.destroy;
        // The flag is captured by value, and the probe is reached through the argument, so the
        // lambda holds no reference to the loop's locals.
        probe.onEnter = [destroy](ContactProbe& self, const Collision2D&) {
            if (destroy) {
                self.scene().Destroy(self.node());
            } else {
                self.node().SetActive(false);
            }
        };
        // Ref turns false once its node is destroyed, which lets the test ask about the ball
        // without touching a dead object.
        const Ref<Node> gone = &ball;
        world.Run(1.5);

        EXPECT_EQ(ground.Summary(), test.groundHears);
        EXPECT_EQ(static_cast<bool>(gone), !test.destroy);
        // Only the ground is left in both cases: a deactivated node keeps no body in the world,
        // while a collider without a Rigidbody2D still counts as one.
        EXPECT_EQ(world.physics.bodyCount(), 1u);
        // In the destroyed case the probe went with its node and must not be read. The deactivated
        // probe still exists but hears no exit of its own.
        if (!test.destroy) {
            EXPECT_EQ(probe.Summary(), "enter Ground");
        }
    }
}

TEST(Contacts, ACallbackMayRemoveThePartnerOfAnotherQueuedContact) {
    PhysicsFixture world;
    auto& ground = world.Ground().AddComponent<ContactProbe>();
    Node& left = world.Ball("Left", {-2.0f, 2.0f});
    Node& right = world.Ball("Right", {2.0f, 2.0f});
    const Ref<Node> leftRef = &left;
    const Ref<Node> rightRef = &right;
    // Both balls land in the same step; the first contact delivered takes both away.
    ground.onEnter = [leftRef, rightRef](ContactProbe& self, const Collision2D&) {
        for (const Ref<Node>& ball : {leftRef, rightRef}) {
            // The handler can run again for the second queued contact, when the nodes may be gone
            // already, so each ref is tested before use.
            if (ball) {
                ball->SetActive(false);
                self.scene().Destroy(*ball);
            }
        }
    };
    world.Run(1.5);

    // Both entries are expected even though the first callback removes both balls: a queued
    // contact is still delivered to the partner that is left.
    EXPECT_EQ(ground.heard.size(), 2u);
    EXPECT_FALSE(leftRef);
    EXPECT_FALSE(rightRef);
}

}  // namespace
