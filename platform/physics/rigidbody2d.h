#pragma once

#include <optional>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/physics/physics_material2d.h"
#include "platform/scene/component.h"

class Collider2D;
class PhysicsBody;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
// Continuous detection keeps a fast body from passing through other moving bodies between two steps.
enum class CollisionDetectionMode2D { Discrete, Continuous };

struct RigidbodyConstraints2D {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;

    bool operator==(const RigidbodyConstraints2D&) const = default;
};

// A physics body for its node. The body exists while the component is enabled on an active node: it is made
// from the node's world pose and from the colliders on the node and on child nodes without a rigidbody of
// their own, and it drives the node's placement after every physics step. Moving the node by hand teleports
// the body before the next step. A copy (a cloned node) gets a fresh body at rest.
//
// Units: metres, kilograms, seconds; angles in degrees (rotation, angular velocity in degrees per second);
// forces in newtons, torques in newton-metres.
//
// Settings read through Reflect take effect when the body is made; the setters apply at once.
class Rigidbody2D : public ComponentBase<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    // Fields: bodyType, mass, useAutoMass, drag, angularDrag, gravityScale, simulated, freezePositionX,
    // freezePositionY, freezeRotation, collisionDetectionMode, sharedMaterial ([friction, bounciness]).
    void Reflect(FieldVisitor& visitor) override;
    std::vector<FieldProblem> Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RigidbodyType2D bodyType() const { return settings_.bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return settings_.bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);

    // The mass set here, kept through every change of type, shape or constraint. With useAutoMass the
    // colliders' areas and densities decide it instead.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return settings_.useAutoMass; }
    void SetUseAutoMass(bool automatic);

    float drag() const { return settings_.drag; }
    void SetDrag(float drag);
    float angularDrag() const { return settings_.angularDrag; }
    void SetAngularDrag(float drag);
    float gravityScale() const { return settings_.gravityScale; }
    void SetGravityScale(float scale);
    // A body that is not simulated neither moves nor collides nor shows up in queries.
    bool simulated() const { return settings_.simulated; }
    void SetSimulated(bool simulated);
    RigidbodyConstraints2D constraints() const { return settings_.constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    CollisionDetectionMode2D collisionDetectionMode() const { return settings_.collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    // The material of those colliders that have none of their own.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return settings_.sharedMaterial; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's origin (the node's world position) and its rotation in degrees. Setting them teleports the
    // body and its node at once.
    Vec2 position() const;
    void SetPosition(Vec2 position);
    float rotation() const;
    void SetRotation(float degrees);
    Vec2 worldCenterOfMass() const;
    // About the centre of mass, in kg·m².
    float inertia() const;
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // Moves the body to the target during the next step, pushing what is in the way (meant for kinematic
    // bodies); its own velocity is as before afterwards.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void Sleep();
    void WakeUp();

    // The colliders that make up the body.
    std::vector<Collider2D*> GetAttachedColliders() const;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class PhysicsBody;
    friend class WorldState;

    struct Settings {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        float mass = 1.0f;
        bool useAutoMass = false;
        float drag = 0.0f;
        float angularDrag = 0.05f;
        float gravityScale = 1.0f;
        bool simulated = true;
        RigidbodyConstraints2D constraints;
        CollisionDetectionMode2D collisionDetectionMode = CollisionDetectionMode2D::Discrete;
        std::optional<PhysicsMaterial2D> sharedMaterial;
    };

    void CreateBody();
    void ReleaseBody();
    std::vector<Collider2D*> CollidersToJoin() const;
    // Box2D recomputes the mass from the shapes whenever shapes, type or rotation freeze change; this puts
    // the explicit mass back, keeping the computed centre and scaling the inertia to match.
    void ApplyMass();
    void BeforeStep(float seconds);
    void AfterStep();

    Settings settings_;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    // Velocities set before the body exists (by a component enabled ahead of this one).
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.0f;
    std::optional<Vec2> movePosition_;
    std::optional<float> moveRotation_;
    Vec2 savedVelocity_;
    float savedAngularVelocity_ = 0.0f;
    Vec2 heldPosition_;
};
