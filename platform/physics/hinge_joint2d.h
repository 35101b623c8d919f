#pragma once

#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class PhysicsWorld;
class Rigidbody2D;
class WorldState;

// Speeds in degrees per second, torque in newton-metres.
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
};

// Degrees, relative to the angle between the bodies when the joint was made.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
};

// Pins the node's rigidbody to the connected rigidbody (or to a fixed point in the world when there is none)
// so that both turn about one shared point. `anchor` is in the node's local space; `connectedAnchor` in the
// connected body's node, or in world coordinates without a connected body. With
// autoConfigureConnectedAnchor the connected anchor is worked out to meet the anchor where the bodies stand
// when the joint is made. The joint exists while the component is enabled and both bodies are in the world;
// it comes back by itself when a missing body returns.
class HingeJoint2D : public ComponentBase<HingeJoint2D> {
public:
    HingeJoint2D() = default;
    HingeJoint2D(const HingeJoint2D& other);
    ~HingeJoint2D() override;

    // Fields: connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor, enableCollision,
    // useMotor, motorSpeed, maxMotorTorque, useLimits, lowerAngle, upperAngle.
    void Reflect(FieldVisitor& visitor) override;
    std::vector<FieldProblem> Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Rigidbody2D* connectedBody() const { return settings_.connectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return settings_.anchor; }
    void SetAnchor(Vec2 anchor);
    Vec2 connectedAnchor() const { return settings_.connectedAnchor; }
    void SetConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return settings_.autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return settings_.enableCollision; }
    void SetEnableCollision(bool enable);
    bool useMotor() const { return settings_.useMotor; }
    void SetUseMotor(bool use);
    JointMotor2D motor() const { return settings_.motor; }
    void SetMotor(JointMotor2D motor);
    bool useLimits() const { return settings_.useLimits; }
    void SetUseLimits(bool use);
    JointAngleLimits2D limits() const { return settings_.limits; }
    void SetLimits(JointAngleLimits2D limits);

    // Whether the joint is in the world now.
    bool isConnected() const;
    // The node's body relative to the connected one, in degrees and degrees per second.
    float jointAngle() const;
    float jointSpeed() const;

private:
    friend class WorldState;

    struct Settings {
        Ref<Rigidbody2D> connectedBody;
        Vec2 anchor;
        Vec2 connectedAnchor;
        bool autoConfigureConnectedAnchor = true;
        bool enableCollision = false;
        bool useMotor = false;
        JointMotor2D motor;
        bool useLimits = false;
        JointAngleLimits2D limits;
    };

    // Makes the joint when both bodies are in the world; false while one is missing.
    bool Connect(WorldState& state);
    void Reconnect();
    void ApplyMotorAndLimits();

    Settings settings_;
    PhysicsWorld* world_ = nullptr;
};
