/*
 * Keeps a collider's settings and its membership of at most one PhysicsBody, held in body_.
 * Enabling goes through JoinBody, which picks a rigidbody's body or the node's static body and
 * hands it to MoveTo; disabling and destroying go through LeaveBody. The setters store the value
 * first and then have the body rebuild the pieces or refresh the materials, so without a body they
 * only store. The queries also go through body_ and answer null, zero or false while it is null.
 */
#include "platform/physics/collider2d.h"

#include "platform/physics/physics_limits.h"

#include "platform/log/log.h"
#include "platform/physics/internal/material_field.h"
#include "platform/physics/internal/physics_body.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/node.h"

namespace {

// The rigidbody the collider belongs to: the nearest one on its node or a parent that is, or is about to be,
// enabled on an active node.
Rigidbody2D* OwningRigidbody(const Node& node, const Rigidbody2D* leaving) {
    for (const Node* step = &node; step != nullptr; step = step->parent()) {
        for (Rigidbody2D* rigidbody : step->GetComponents<Rigidbody2D>()) {
            // `leaving` is passed over even while it still counts as enabled; otherwise its
            // colliders would choose the very body they have to move away from.
            if (rigidbody != leaving && rigidbody->enabled() && step->activeInHierarchy()) {
                return rigidbody;
            }
        }
    }
    return nullptr;
}

}  // namespace

// world_ and body_ are left out on purpose: the copy starts outside the world and has to join a
// body itself.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_),
      density_(other.density_),
      sharedMaterial_(other.sharedMaterial_) {}

Collider2D::~Collider2D() = default;

void Collider2D::Reflect(FieldVisitor& visitor) {
    visitor.Field("isTrigger", isTrigger_);
    visitor.Field("offset", offset_);
    visitor.Field("density", density_);
    // The material travels as a list of floats and is rebuilt from it afterwards, so the same code
    // serves visitors that read the field and visitors that write it.
    std::vector<float> material = MaterialToList(sharedMaterial_);
    visitor.Field("sharedMaterial", material);
    sharedMaterial_ = MaterialFromList(material);
}

std::vector<FieldProblem> Collider2D::Validate() const {
    std::vector<FieldProblem> problems;
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(density_ >= 0.0f && density_ <= PhysicsLimits::MAX_DENSITY)) {
        problems.push_back({"density", "must be 0 to " + PhysicsLimits::Text(PhysicsLimits::MAX_DENSITY)});
    }
    if (!PhysicsLimits::WithinReach(offset_)) {
        problems.push_back({"offset", "must lie within " + PhysicsLimits::Text(PhysicsLimits::MAX_REACH) +
                                          " m of the node"});
    }
    if (!IsValidMaterial(sharedMaterial_)) {
        problems.push_back({"sharedMaterial", "friction and bounciness must not be negative"});
    }
    return problems;
}

void Collider2D::OnEnable() {
    JoinBody();
}

void Collider2D::OnDisable() {
    LeaveBody();
}

void Collider2D::OnDestroy() {
    LeaveBody();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (isTrigger != isTrigger_) {
        isTrigger_ = isTrigger;
        RebuildShapes();
    }
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    RebuildShapes();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    RebuildShapes();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    sharedMaterial_ = material;
    // A material leaves the geometry alone, so the pieces are kept and only their materials are
    // refreshed.
    if (body_ != nullptr) {
        body_->RefreshMaterials();
    }
}

PhysicsMaterial2D Collider2D::material() const {
    if (sharedMaterial_) {
        return *sharedMaterial_;
    }
    // The rigidbody is found through the joined body, so a collider outside the world without its
    // own material reports the default.
    const Rigidbody2D* rigidbody = attachedRigidbody();
    return rigidbody != nullptr && rigidbody->sharedMaterial() ? *rigidbody->sharedMaterial()
                                                               : PhysicsMaterial2D{};
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return body_ != nullptr ? body_->rigidbody() : nullptr;
}

int Collider2D::shapeCount() const {
    return body_ != nullptr ? body_->PieceCount(*this) : 0;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    return body_ != nullptr && body_->ContainsPoint(*this, worldPoint);
}

void Collider2D::RebuildShapes() {
    if (body_ != nullptr) {
        body_->Rebuild(*this);
    }
}

void Collider2D::JoinBody(const Rigidbody2D* leaving) {
    world_ = PhysicsWorld::Current();
    if (world_ == nullptr) {
        Log::Current().Error("'" + node().name + "' has a collider but no physics world runs on this thread");
        return;
    }
    if (Rigidbody2D* rigidbody = OwningRigidbody(node(), leaving)) {
        // A rigidbody without a body yet is being enabled right now and gathers its colliders itself.
        if (rigidbody->body_ != nullptr) {
            MoveTo(*rigidbody->body_);
        }
        // Returns even when nothing was joined, so the collider does not take a static body while
        // its rigidbody is still starting up.
        return;
    }
    MoveTo(world_->state().StaticBodyFor(node()));
}

void Collider2D::MoveTo(PhysicsBody& body) {
    if (body_ == &body) {
        return;
    }
    // The old body has to be left before body_ is overwritten, since LeaveBody finds it through
    // that pointer.
    LeaveBody();
    body_ = &body;
    body.Attach(*this);
}

void Collider2D::LeaveBody() {
    if (body_ == nullptr) {
        return;
    }
    PhysicsBody& body = *body_;
    // Cleared before Detach, so the collider already counts as outside the world while its pieces
    // go. The release comes last because the body must not be used after it.
    body_ = nullptr;
    body.Detach(*this);
    world_->state().ReleaseIfUnused(body);
}
