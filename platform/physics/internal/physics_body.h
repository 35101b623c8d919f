#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "platform/core/affine2.h"
#include "platform/core/vec2.h"

class Collider2D;
class Node;
class Rigidbody2D;

// One Box2D body with the colliders that form it, tied to the node whose placement it follows: a
// rigidbody's node, or a node whose colliders have no rigidbody (a static body). Keeps the node's
// transform and the body in step: a placement changed by hand moves the body before a step, the body's
// motion moves the node after it.
class PhysicsBody {
public:
    PhysicsBody(b2World& world, Node& node, Rigidbody2D* rigidbody, const b2BodyDef& definition);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& body() const { return *body_; }
    Node& node() const { return *node_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    // Makes the collider's pieces again (its geometry, trigger flag or density changed).
    void Rebuild(Collider2D& collider);
    // Puts the colliders' current materials on their pieces and on the contacts they are in.
    void RefreshMaterials();
    bool HasColliders() const { return !attachments_.empty(); }
    std::vector<Collider2D*> Colliders() const;
    int PieceCount(const Collider2D& collider) const;
    bool ContainsPoint(const Collider2D& collider, Vec2 worldPoint) const;

    // Before a step: follows a placement changed by hand, a changed scale or layer.
    void SyncFromTransform();
    // After a step: writes the body's pose into the node when it moved.
    void WriteToTransform();
    // Teleports body and node together.
    void MoveTo(Vec2 position, float degrees);

    size_t slot = 0;

private:
    struct Attachment {
        Collider2D* collider = nullptr;
        std::vector<b2Fixture*> fixtures;
        // The collider's node space in the body's space, as its pieces were made.
        Affine2 frame;
        int layer = 0;
    };

    Attachment* Find(const Collider2D& collider);
    const Attachment* Find(const Collider2D& collider) const;
    void Build(Attachment& attachment);
    void DestroyFixtures(Attachment& attachment);
    Affine2 ShapeFrame(const Collider2D& collider) const;
    void RefreshShapes(bool includeOwnNode);
    void RefreshLayers();
    void ShapesChanged();
    void RememberPlacement();

    b2World& world_;
    b2Body* body_;
    Node* node_;
    Rigidbody2D* rigidbody_;
    std::vector<Attachment> attachments_;
    bool hasChildColliders_ = false;

    // The node's placement as last synced, to notice changes made by hand.
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_;
    const Node* parent_ = nullptr;
    Affine2 parentWorld_;
    Affine2 parentInverse_;
    float parentRotation_ = 0.0f;
    b2Vec2 writtenPosition_{0.0f, 0.0f};
    float writtenAngle_ = 0.0f;
};
