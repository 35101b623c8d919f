/*
 * Keeps a Box2D body and its fixtures in agreement with a scene node by comparing both against
 * remembered copies. SyncFromTransform carries node changes to the body, and WriteToTransform
 * carries the simulated pose back. Both rely on the snapshot from RememberPlacement, which has to
 * be brought up to date whenever this class moves the node itself, or the next sync would take
 * that move for one made by hand. Changes to the colliders go through Build and DestroyFixtures
 * and end in ShapesChanged.
 */
#include "platform/physics/internal/physics_body.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/shape_builder.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/node.h"

namespace {

// A hand-made move smaller than this is rounding, not a teleport.
constexpr float TELEPORT_DISTANCE = 1e-5f;
// In radians, since it is compared with the body's angle.
constexpr float TELEPORT_ANGLE = 1e-5f;

bool Near(const Affine2& x, const Affine2& y) {
    // The tolerance grows with the value: about 0.00001 near 0, but about 0.001 at 100, where
    // floats are coarser.
    const auto close = [](float p, float q) { return std::fabs(p - q) <= 1e-5f * (1.0f + std::fabs(p)); };
    return close(x.a, y.a) && close(x.b, y.b) && close(x.c, y.c) && close(x.d, y.d) && close(x.tx, y.tx) &&
           close(x.ty, y.ty);
}

// Exact, unlike Near: even a tiny move of the parent makes SyncFromTransform recompute the pose,
// and the teleport thresholds then decide whether the body follows.
bool Same(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

Affine2 ParentWorld(const Node* parent) {
    return parent != nullptr ? parent->transform().WorldMatrix() : Affine2{};
}

// The node's own space up to (not including) `ancestor`'s.
Affine2 ChainTo(const Node& node, const Node& ancestor) {
    Affine2 chain;
    for (const Node* step = &node; step != nullptr && step != &ancestor; step = step->parent()) {
        // Each parent's matrix goes on the left, so a node C under B under the ancestor gives B *
        // C. The ancestor itself gives the unchanged starting matrix.
        chain = step->transform().LocalMatrix() * chain;
    }
    return chain;
}

}  // namespace

// The body's user data holds this object's address, so the object must stay where it is. The
// definition's pose is remembered as already in step with the node; a difference between them
// would stay until the node's placement changes.
PhysicsBody::PhysicsBody(b2World& world, Node& node, Rigidbody2D* rigidbody, const b2BodyDef& definition)
    : world_(world), body_(world.CreateBody(&definition)), node_(&node), rigidbody_(rigidbody) {
    body_->GetUserData().pointer = UserPointer(this);
    RememberPlacement();
}

PhysicsBody::~PhysicsBody() {
    // The colliders may outlive this body, so their back pointers are cleared. They must still
    // exist during DestroyBody, because Box2D reports the end of touching contacts from inside it
    // and the fixtures lead back to their colliders.
    for (const Attachment& attachment : attachments_) {
        attachment.collider->body_ = nullptr;
    }
    world_.DestroyBody(body_);
}

PhysicsBody::Attachment* PhysicsBody::Find(const Collider2D& collider) {
    const auto found =
        std::find_if(attachments_.begin(), attachments_.end(),
                     [&collider](const Attachment& held) { return held.collider == &collider; });
    return found == attachments_.end() ? nullptr : &*found;
}

const PhysicsBody::Attachment* PhysicsBody::Find(const Collider2D& collider) const {
    return const_cast<PhysicsBody*>(this)->Find(collider);
}

void PhysicsBody::Attach(Collider2D& collider) {
    if (Find(collider) != nullptr) {
        return;
    }
    attachments_.push_back(
        {.collider = &collider, .fixtures = {}, .frame = {}, .layer = collider.node().layer});
    // Lets SyncFromTransform skip the shape check when the node has not moved and no collider sits
    // on another node.
    hasChildColliders_ = hasChildColliders_ || &collider.node() != node_;
    Build(attachments_.back());
    ShapesChanged();
}

void PhysicsBody::Detach(Collider2D& collider) {
    Attachment* attachment = Find(collider);
    if (attachment == nullptr) {
        return;
    }
    // The fixtures go first, as the attachment holds the only list of them.
    DestroyFixtures(*attachment);
    attachments_.erase(attachments_.begin() + (attachment - attachments_.data()));
    // Counted afresh, because the collider just removed may have been the last one on a child
    // node.
    hasChildColliders_ =
        std::any_of(attachments_.begin(), attachments_.end(),
                    [this](const Attachment& held) { return &held.collider->node() != node_; });
    ShapesChanged();
}

void PhysicsBody::Rebuild(Collider2D& collider) {
    if (Attachment* attachment = Find(collider)) {
        DestroyFixtures(*attachment);
        Build(*attachment);
        ShapesChanged();
    }
}

void PhysicsBody::RefreshMaterials() {
    for (const Attachment& attachment : attachments_) {
        const PhysicsMaterial2D material = attachment.collider->material();
        for (b2Fixture* fixture : attachment.fixtures) {
            fixture->SetFriction(material.friction);
            fixture->SetRestitution(material.bounciness);
        }
    }
    // Contacts mix the two materials when they start; existing ones take the new values here.
    for (b2ContactEdge* edge = body_->GetContactList(); edge != nullptr; edge = edge->next) {
        edge->contact->ResetFriction();
        edge->contact->ResetRestitution();
    }
}

std::vector<Collider2D*> PhysicsBody::Colliders() const {
    std::vector<Collider2D*> colliders;
    colliders.reserve(attachments_.size());
    for (const Attachment& attachment : attachments_) {
        colliders.push_back(attachment.collider);
    }
    return colliders;
}

int PhysicsBody::PieceCount(const Collider2D& collider) const {
    const Attachment* attachment = Find(collider);
    return attachment == nullptr ? 0 : static_cast<int>(attachment->fixtures.size());
}

bool PhysicsBody::ContainsPoint(const Collider2D& collider, Vec2 worldPoint) const {
    const Attachment* attachment = Find(collider);
    // TestPoint looks only at the shape and the body's pose, so a disabled body would still answer
    // yes without this check.
    if (attachment == nullptr || !body_->IsEnabled()) {
        return false;
    }
    return std::any_of(
        attachment->fixtures.begin(), attachment->fixtures.end(),
        [worldPoint](const b2Fixture* fixture) { return fixture->TestPoint(ToB2(worldPoint)); });
}

// Overwrites the fixture list, so old fixtures must be destroyed beforehand. The frame and layer
// stored here are what RefreshShapes and RefreshLayers later compare against.
void PhysicsBody::Build(Attachment& attachment) {
    Collider2D& collider = *attachment.collider;
    std::vector<ColliderShape> shapes;
    collider.AppendShapes(shapes);
    const PhysicsMaterial2D material = collider.material();
    attachment.frame = ShapeFrame(collider);
    attachment.layer = collider.node().layer;
    attachment.fixtures = ShapeBuilder::CreateFixtures(*body_, collider, shapes, attachment.frame,
                                                       {.density = collider.density(),
                                                        .friction = material.friction,
                                                        .restitution = material.bounciness,
                                                        .isSensor = collider.isTrigger()});
}

void PhysicsBody::DestroyFixtures(Attachment& attachment) {
    // Box2D wakes the partners of solid contacts it removes, not those of triggers; a sleeping body would
    // then miss that a rebuilt trigger still covers it.
    const auto ours = [&attachment](const b2Fixture* fixture) {
        return std::find(attachment.fixtures.begin(), attachment.fixtures.end(), fixture) !=
               attachment.fixtures.end();
    };
    // Has to come before the fixtures are destroyed, since their contacts leave this list with
    // them.
    for (b2ContactEdge* edge = body_->GetContactList(); edge != nullptr; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (contact.IsTouching() && (ours(contact.GetFixtureA()) || ours(contact.GetFixtureB()))) {
            edge->other->SetAwake(true);
        }
    }
    for (b2Fixture* fixture : attachment.fixtures) {
        body_->DestroyFixture(fixture);
    }
    attachment.fixtures.clear();
}

// The body's frame is the node's world position and rotation without its scale; what is left of the node's
// world matrix (scale, and any shear from scaled parents) goes into the shapes.
Affine2 PhysicsBody::ShapeFrame(const Collider2D& collider) const {
    const Affine2 world = node_->transform().WorldMatrix();
    const Affine2 unrotate = Affine2::FromTRS({}, -node_->transform().rotation(), {1.0f, 1.0f});
    // For a node at (3, 4) turned by 90 degrees with scale (2, 1), undoing the rotation leaves the
    // scale and a rotated offset. The offset is then zeroed because the body's position already
    // carries it, leaving a plain (2, 1) scale.
    Affine2 base = unrotate * world;
    base.tx = 0.0f;
    base.ty = 0.0f;
    return &collider.node() == node_ ? base : base * ChainTo(collider.node(), *node_);
}

void PhysicsBody::RefreshShapes(bool includeOwnNode) {
    bool changed = false;
    for (Attachment& attachment : attachments_) {
        // When the node itself has not moved its own frame cannot have changed, so only colliders
        // on child nodes are checked.
        if (!includeOwnNode && &attachment.collider->node() == node_) {
            continue;
        }
        // Compared with the frame the pieces were built with, not the last one seen, so many small
        // changes add up until they cause a rebuild.
        if (!Near(ShapeFrame(*attachment.collider), attachment.frame)) {
            DestroyFixtures(attachment);
            Build(attachment);
            changed = true;
        }
    }
    if (changed) {
        ShapesChanged();
    }
}

void PhysicsBody::RefreshLayers() {
    for (Attachment& attachment : attachments_) {
        if (attachment.collider->node().layer != attachment.layer) {
            attachment.layer = attachment.collider->node().layer;
            for (b2Fixture* fixture : attachment.fixtures) {
                // Makes Box2D ask the contact filter again about this fixture's contacts; the
                // pieces themselves stay.
                fixture->Refilter();
            }
        }
    }
}

// Box2D recomputes a body's mass from its fixtures when they come and go, so the rigidbody applies
// its mass again afterwards. A static body has no rigidbody and needs nothing.
void PhysicsBody::ShapesChanged() {
    if (rigidbody_ != nullptr) {
        rigidbody_->ApplyMass();
    }
}

void PhysicsBody::RememberPlacement() {
    const Transform& transform = node_->transform();
    localPosition_ = transform.localPosition();
    localRotation_ = transform.localRotation();
    localScale_ = transform.localScale();
    parent_ = node_->parent();
    parentWorld_ = ParentWorld(parent_);
    // Kept so that WriteToTransform need not invert the parent's matrix after each step.
    parentInverse_ = parentWorld_.Inverse();
    parentRotation_ = parent_ != nullptr ? parent_->transform().rotation() : 0.0f;
    writtenPosition_ = body_->GetPosition();
    writtenAngle_ = body_->GetAngle();
}

void PhysicsBody::SyncFromTransform() {
    const Transform& transform = node_->transform();
    const Node* parent = node_->parent();
    const Affine2 parentWorld = ParentWorld(parent);
    // A changed parent counts as a move even when the local values are the same, because the world
    // pose depends on both.
    const bool parentMoved = parent != parent_ || !Same(parentWorld, parentWorld_);
    const bool moved = parentMoved || transform.localPosition() != localPosition_ ||
                       transform.localRotation() != localRotation_ || transform.localScale() != localScale_;
    if (moved) {
        // Comes first because the pose below is computed from the members it refreshes. With an
        // unrotated, unscaled parent at (10, 0), a local position of (2, 1) becomes (12, 1).
        RememberPlacement();
        const b2Vec2 position = ToB2(parentWorld_.Apply(localPosition_));
        const float angle = ToRadians(parentRotation_ + localRotation_);
        // Below both thresholds the body keeps its exact pose and may go on sleeping.
        if (b2DistanceSquared(position, body_->GetPosition()) > TELEPORT_DISTANCE * TELEPORT_DISTANCE ||
            std::fabs(angle - body_->GetAngle()) > TELEPORT_ANGLE) {
            body_->SetTransform(position, angle);
            body_->SetAwake(true);
            // RememberPlacement stored the pose from before the teleport; without this,
            // WriteToTransform would take the teleport for simulated motion.
            writtenPosition_ = position;
            writtenAngle_ = angle;
        }
    }
    if (moved || hasChildColliders_) {
        RefreshShapes(moved);
    }
    RefreshLayers();
}

void PhysicsBody::WriteToTransform() {
    const b2Vec2& position = body_->GetPosition();
    const float angle = body_->GetAngle();
    // A resting or static body ends here, so its node is not touched and keeps its local values
    // free of rounding from the conversion.
    if (position == writtenPosition_ && angle == writtenAngle_) {
        return;
    }
    writtenPosition_ = position;
    writtenAngle_ = angle;
    // Goes back to local space through the parent's placement as of the last sync: a body at 75
    // degrees under a parent at 30 gives a local rotation of 45. The results are remembered as
    // well as written, so the next sync sees no change by hand.
    localPosition_ = parentInverse_.Apply(FromB2(position));
    localRotation_ = ToDegrees(angle) - parentRotation_;
    Transform& transform = node_->transform();
    transform.SetLocalPosition(localPosition_);
    transform.SetLocalRotation(localRotation_);
}

void PhysicsBody::MoveTo(Vec2 position, float degrees) {
    body_->SetTransform(ToB2(position), ToRadians(degrees));
    body_->SetAwake(true);
    Transform& transform = node_->transform();
    transform.SetPosition(position);
    transform.SetRotation(degrees);
    // Comes last, once body and node both have the new pose, so that neither sync direction sees a
    // difference left to carry over.
    RememberPlacement();
}
