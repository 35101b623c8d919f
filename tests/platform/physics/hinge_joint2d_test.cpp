/*
 * Hangs bodies from hinges, lets gravity or a motor move them, and then compares anchors, angles
 * and speeds with the geometry of the setup. Joints are set up before Run, except where a
 * connected body is switched off and on to see the joint drop and return.
 */
#include "platform/physics/hinge_joint2d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/physics/physics_fixture.h"

namespace {

TEST(HingeJoint2D, KeepsTheAnchorsTogetherWhileTheBodiesSwing) {
    PhysicsFixture world;
    // A box pinned to the world at its top right corner, and a second box pinned to the first one's lower
    // left corner.
    Node& upper = world.Box("Upper", {0.0f, 0.0f});
    // With no connected body set, the joint holds on to the world at the spot where the anchor
    // lies now, (0.5, 0.5).
    auto& top = upper.AddComponent<HingeJoint2D>();
    top.SetAnchor({0.5f, 0.5f});
    Node& lower = world.Box("Lower", {-1.0f, -1.0f});
    auto& link = lower.AddComponent<HingeJoint2D>();
    link.SetAnchor({0.5f, 0.5f});
    link.SetConnectedBody(&PhysicsFixture::Body(upper));
    world.Run(2.0);

    ASSERT_TRUE(top.isConnected());
    ASSERT_TRUE(link.isConnected());
    // Proof that the box really swung; otherwise the anchor checks would hold for bodies that
    // never moved.
    EXPECT_GT(std::fabs(upper.transform().rotation()), 10.0f);
    const Vec2 pin = upper.transform().TransformPoint({0.5f, 0.5f});
    EXPECT_NEAR(pin.x, 0.5f, 0.01f);
    EXPECT_NEAR(pin.y, 0.5f, 0.01f);
    // Nobody set this value. The lower box's anchor lies at (-1, -1) + (0.5, 0.5) = (-0.5, -0.5)
    // in the world, which is the same point in the upper box's own space.
    EXPECT_EQ(link.connectedAnchor(), (Vec2{-0.5f, -0.5f}));
    const Vec2 joined = lower.transform().TransformPoint({0.5f, 0.5f});
    const Vec2 onUpper = upper.transform().TransformPoint(link.connectedAnchor());
    EXPECT_NEAR(joined.x, onUpper.x, 0.01f);
    EXPECT_NEAR(joined.y, onUpper.y, 0.01f);
}

TEST(HingeJoint2D, LimitsBoundTheAngleAndTheMotorDrivesIt) {
    PhysicsFixture world;
    Node& pendulum = world.Box("Pendulum", {1.0f, 0.0f}, {2.0f, 0.2f});
    auto& limited = pendulum.AddComponent<HingeJoint2D>();
    // The anchor is the bar's left end, at the world origin. Gravity pulls the free end down,
    // which is a negative turn, so the lower limit of -20 degrees is the one that stops it.
    limited.SetAnchor({-1.0f, 0.0f});
    limited.SetLimits({.min = -20.0f, .max = 10.0f});
    limited.SetUseLimits(true);

    Node& wheel = world.Ball("Wheel", {5.0f, 0.0f});
    auto& motor = wheel.AddComponent<HingeJoint2D>();
    // Speeds are in degrees per second, and the body's own angularVelocity uses the same unit.
    motor.SetMotor({.motorSpeed = 90.0f, .maxMotorTorque = 100.0f});
    motor.SetUseMotor(true);
    world.Run(1.0);

    EXPECT_NEAR(limited.jointAngle(), -20.0f, 1.5f);
    EXPECT_NEAR(pendulum.transform().rotation(), -20.0f, 1.5f);
    EXPECT_NEAR(motor.jointSpeed(), 90.0f, 0.5f);
    EXPECT_NEAR(PhysicsFixture::Body(wheel).angularVelocity(), 90.0f, 0.5f);
}

TEST(HingeJoint2D, ComesBackWithTheConnectedBody) {
    PhysicsFixture world;
    Node& anchor = world.Box("Anchor", {0.0f, 0.0f});
    PhysicsFixture::Body(anchor).SetBodyType(RigidbodyType2D::Static);
    Node& weight = world.Box("Weight", {0.0f, -2.0f});
    auto& joint = weight.AddComponent<HingeJoint2D>();
    joint.SetConnectedBody(&PhysicsFixture::Body(anchor));
    EXPECT_TRUE(joint.isConnected());

    anchor.SetActive(false);
    EXPECT_FALSE(joint.isConnected());
    anchor.SetActive(true);
    world.Run(0.5);
    EXPECT_TRUE(joint.isConnected());
    // Without a working joint the weight would have fallen about 1.2 m in the half second.
    EXPECT_NEAR(weight.transform().position().y, -2.0f, 0.01f);
}

}  // namespace
