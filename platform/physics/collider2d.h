#pragma once

#include <optional>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/physics/collider_shape.h"
#include "platform/physics/physics_material2d.h"
#include "platform/scene/component.h"

class PhysicsBody;
class PhysicsWorld;
class Rigidbody2D;

// The base of every collision shape. A collider joins the body of the nearest Rigidbody2D on its node or a
// parent node; without one, the colliders of a node form a static body of their own. The node's world scale
// applies to the shape. A trigger collider reports overlaps (OnTriggerEnter2D/Exit2D) instead of colliding.
//
// A collider picks its body when it is enabled; moved to another parent, it keeps that body until it is
// enabled again. Settings read through Reflect take effect when the collider (re)joins a body; the setters
// apply at once.
class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // Fields: isTrigger, offset, density, and sharedMaterial as [friction, bounciness] (empty: none).
    void Reflect(FieldVisitor& visitor) override;
    std::vector<FieldProblem> Validate() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    // Moves the shape within its node.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // Mass per square metre when the body computes its mass; otherwise it only places the centre of mass.
    float density() const { return density_; }
    void SetDensity(float density);
    // The collider's own material; without one it uses its rigidbody's, and without that the default.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);
    // The material in force.
    PhysicsMaterial2D material() const;

    // The rigidbody whose body this collider belongs to; null for a static collider or one not in the world.
    Rigidbody2D* attachedRigidbody() const;
    // How many convex pieces the collider has in the world: 0 while it is not in the world, or when its
    // geometry is too small or degenerate to simulate.
    int shapeCount() const;
    bool OverlapPoint(Vec2 worldPoint) const;

    // The collider's convex pieces in its node's local space, offset included.
    virtual void AppendShapes(std::vector<ColliderShape>& shapes) const = 0;

protected:
    // The geometry changed: rebuilds the pieces in the world.
    void RebuildShapes();

private:
    friend class PhysicsBody;
    friend class Rigidbody2D;

    // Joins the nearest enabled rigidbody's body, or the node's static body. `leaving` is a rigidbody that is
    // going away and must not be chosen.
    void JoinBody(const Rigidbody2D* leaving = nullptr);
    void MoveTo(PhysicsBody& body);
    void LeaveBody();

    bool isTrigger_ = false;
    Vec2 offset_;
    float density_ = 1.0f;
    std::optional<PhysicsMaterial2D> sharedMaterial_;

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
};
