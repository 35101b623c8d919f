/*
 * Keeps the hinge's settings and makes a Box2D revolute joint from them whenever both bodies are
 * available. The world state holds the joint, and the methods here look it up by component each
 * time. OnEnable registers the component and tries to connect. Changes to bodies, anchors or
 * collision drop the joint and make a new one, while motor and limit changes are applied to the
 * existing joint. Without a joint the setters still store their values, which Connect uses later.
 */
#include "platform/physics/hinge_joint2d.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/physics_body.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/node.h"

// Only the settings are copied; world_ stays null, so the copy has no joint until it is enabled
// itself.
HingeJoint2D::HingeJoint2D(const HingeJoint2D& other)
    : ComponentBase<HingeJoint2D>(other), settings_(other.settings_) {}

HingeJoint2D::~HingeJoint2D() = default;

void HingeJoint2D::Reflect(FieldVisitor& visitor) {
    visitor.Field("connectedBody", settings_.connectedBody);
    visitor.Field("anchor", settings_.anchor);
    visitor.Field("connectedAnchor", settings_.connectedAnchor);
    visitor.Field("autoConfigureConnectedAnchor", settings_.autoConfigureConnectedAnchor);
    visitor.Field("enableCollision", settings_.enableCollision);
    visitor.Field("useMotor", settings_.useMotor);
    visitor.Field("motorSpeed", settings_.motor.motorSpeed);
    visitor.Field("maxMotorTorque", settings_.motor.maxMotorTorque);
    visitor.Field("useLimits", settings_.useLimits);
    visitor.Field("lowerAngle", settings_.limits.min);
    visitor.Field("upperAngle", settings_.limits.max);
}

std::vector<FieldProblem> HingeJoint2D::Validate() const {
    std::vector<FieldProblem> problems;
    if (!(settings_.motor.maxMotorTorque >= 0.0f)) {
        problems.push_back({"maxMotorTorque", "must not be negative"});
    }
    if (!(settings_.limits.min <= settings_.limits.max)) {
        problems.push_back({"lowerAngle", "must not be above upperAngle"});
    }
    return problems;
}

void HingeJoint2D::OnEnable() {
    world_ = PhysicsWorld::Current();
    if (world_ == nullptr) {
        Log::Current().Error("'" + node().name +
                             "' has a HingeJoint2D but no physics world runs on this thread");
        return;
    }
    // Registered before connecting, so the world state knows the component even when Connect has
    // to give up for want of a body.
    world_->state().AddJoint(*this);
    Connect(world_->state());
}

void HingeJoint2D::OnDisable() {
    if (world_ != nullptr) {
        world_->state().RemoveJoint(*this);
        // Clearing the pointer makes a second call do nothing, which lets OnDestroy follow an
        // earlier OnDisable.
        world_ = nullptr;
    }
}

void HingeJoint2D::OnDestroy() {
    OnDisable();
}

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    settings_.connectedBody = body;
    Reconnect();
}

void HingeJoint2D::SetAnchor(Vec2 anchor) {
    settings_.anchor = anchor;
    Reconnect();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 anchor) {
    // With automatic configuration on, the next successful Connect overwrites this value.
    settings_.connectedAnchor = anchor;
    Reconnect();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    // Switching this off keeps the connected anchor that was last worked out.
    settings_.autoConfigureConnectedAnchor = automatic;
    Reconnect();
}

void HingeJoint2D::SetEnableCollision(bool enable) {
    settings_.enableCollision = enable;
    Reconnect();
}

void HingeJoint2D::SetUseMotor(bool use) {
    settings_.useMotor = use;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    settings_.motor = motor;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetUseLimits(bool use) {
    settings_.useLimits = use;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    settings_.limits = limits;
    ApplyMotorAndLimits();
}

bool HingeJoint2D::isConnected() const {
    return world_ != nullptr && world_->state().JointOf(*this) != nullptr;
}

float HingeJoint2D::jointAngle() const {
    const b2RevoluteJoint* joint = world_ != nullptr ? world_->state().JointOf(*this) : nullptr;
    return joint != nullptr ? ToDegrees(joint->GetJointAngle()) : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    const b2RevoluteJoint* joint = world_ != nullptr ? world_->state().JointOf(*this) : nullptr;
    return joint != nullptr ? ToDegrees(joint->GetJointSpeed()) : 0.0f;
}

// The connected body (or the world) is Box2D's body A and the node's body is B, so the joint angle, the
// limits and the motor all describe the node's body turning relative to the connected one.
bool HingeJoint2D::Connect(WorldState& state) {
    const Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (own == nullptr || own->body_ == nullptr) {
        return false;
    }
    const Rigidbody2D* other = settings_.connectedBody.Get();
    if (other == own) {
        Log::Current().Error("'" + node().name + "': a HingeJoint2D cannot connect a body to itself");
        return false;
    }
    // No error is logged: a connected body outside the world is a normal waiting state, unlike a
    // body joined to itself.
    if (other != nullptr && other->body_ == nullptr) {
        return false;
    }
    b2Body& bodyA = other != nullptr ? other->body_->body() : state.anchorBody();
    b2Body& bodyB = own->body_->body();
    const Vec2 anchor = transform().TransformPoint(settings_.anchor);
    if (settings_.autoConfigureConnectedAnchor) {
        // Stored in the settings, so connectedAnchor() returns the point in use. With unrotated,
        // unscaled nodes at (2,0) and (5,0), an anchor of (1,0) is (3,0) in the world and becomes
        // (-2,0) here.
        settings_.connectedAnchor =
            other != nullptr ? other->transform().InverseTransformPoint(anchor) : anchor;
    }
    const Vec2 connectedAnchor = other != nullptr
                                     ? other->transform().TransformPoint(settings_.connectedAnchor)
                                     : settings_.connectedAnchor;

    b2RevoluteJointDef definition;
    definition.bodyA = &bodyA;
    definition.bodyB = &bodyB;
    // Both anchors pass through world coordinates because Box2D's body space has no scale, while a
    // node's local space may have one.
    definition.localAnchorA = bodyA.GetLocalPoint(ToB2(connectedAnchor));
    definition.localAnchorB = bodyB.GetLocalPoint(ToB2(anchor));
    // Makes the present pose angle zero. With A at 30 degrees and B at 90 the reference is 60, so
    // B turning to 100 reads as 10.
    definition.referenceAngle = bodyB.GetAngle() - bodyA.GetAngle();
    definition.collideConnected = settings_.enableCollision;
    definition.userData.pointer = UserPointer(this);
    // The joint has to be stored before ApplyMotorAndLimits, which finds it through JointOf.
    state.StoreJoint(*this, static_cast<b2RevoluteJoint*>(state.world().CreateJoint(&definition)));
    ApplyMotorAndLimits();
    return true;
}

void HingeJoint2D::Reconnect() {
    if (world_ != nullptr) {
        // The new joint takes its reference angle from the current pose, so jointAngle restarts at
        // zero and the limits count from there.
        world_->state().DropJoint(*this);
        Connect(world_->state());
    }
}

void HingeJoint2D::ApplyMotorAndLimits() {
    b2RevoluteJoint* joint = world_ != nullptr ? world_->state().JointOf(*this) : nullptr;
    if (joint == nullptr) {
        return;
    }
    joint->EnableMotor(settings_.useMotor);
    joint->SetMotorSpeed(ToRadians(settings_.motor.motorSpeed));
    joint->SetMaxMotorTorque(settings_.motor.maxMotorTorque);
    // Box2D requires the lower limit not to exceed the upper one, and the setter accepts either
    // order: 30 and -10 become -10 to 30.
    const float lower = ToRadians(std::min(settings_.limits.min, settings_.limits.max));
    const float upper = ToRadians(std::max(settings_.limits.min, settings_.limits.max));
    joint->SetLimits(lower, upper);
    joint->EnableLimit(settings_.useLimits);
    // A sleeping body would not react to the new motor or limits until something else woke it.
    joint->GetBodyB()->SetAwake(true);
}
