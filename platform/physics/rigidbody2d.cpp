/*
 * Drives one Box2D body from a component's settings. The settings outlive the body: their setters
 * store the value first and pass it on when a body exists, while velocities set too early wait in
 * the pending fields. Enabling builds the body, attaches the colliders found below the node and
 * then fixes the mass; disabling or destroying hands the colliders on. Around a physics step,
 * BeforeStep turns move targets and frozen axes into velocities and AfterStep restores what the
 * step disturbed. A null body_ means there is no body, which public methods must expect and the
 * two step methods do not check.
 */
#include "platform/physics/rigidbody2d.h"

#include "platform/physics/physics_limits.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/log/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/material_field.h"
#include "platform/physics/internal/physics_body.h"
#include "platform/physics/internal/world_state.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/node.h"

namespace {

// The least mass SetMass stores, so a dynamic body is not given zero or a negative mass through
// it.
constexpr float MIN_MASS = 0.0001f;
// Both name lists follow the order of their enumerators, so a name's position equals the enum's
// value; reordering one side alone would change what a name means.
constexpr std::array<std::string_view, 3> BODY_TYPE_NAMES{"Dynamic", "Kinematic", "Static"};
constexpr std::array<std::string_view, 2> DETECTION_NAMES{"Discrete", "Continuous"};

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Walks depth first and appends a node's colliders before those of its children. The walk stops at
// a child that is inactive or has an enabled rigidbody, so nothing below such a child is found
// either. A disabled rigidbody counts as none, and its colliders join this owner.
void CollectColliders(const Node& node, const Rigidbody2D& owner, std::vector<Collider2D*>& found) {
    for (Collider2D* collider : node.GetComponents<Collider2D>()) {
        if (collider->isActiveAndEnabled()) {
            found.push_back(collider);
        }
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        const Node& child = *node.GetChild(i);
        const Rigidbody2D* own = child.GetComponent<Rigidbody2D>();
        // A child with a rigidbody of its own keeps its colliders.
        if (child.activeInHierarchy() && (own == nullptr || own == &owner || !own->enabled())) {
            CollectColliders(child, owner, found);
        }
    }
}

}  // namespace

// Takes over the settings alone. The body and world pointers, pending velocities and move targets
// start from their defaults, so two components never point at the same body through copying.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : ComponentBase<Rigidbody2D>(other), settings_(other.settings_) {}

// Does not release the body; that happens in OnDisable or OnDestroy.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Reflect(FieldVisitor& visitor) {
    visitor.Enum("bodyType", settings_.bodyType, BODY_TYPE_NAMES);
    visitor.Field("mass", settings_.mass);
    visitor.Field("useAutoMass", settings_.useAutoMass);
    visitor.Field("drag", settings_.drag);
    visitor.Field("angularDrag", settings_.angularDrag);
    visitor.Field("gravityScale", settings_.gravityScale);
    visitor.Field("simulated", settings_.simulated);
    visitor.Field("freezePositionX", settings_.constraints.freezePositionX);
    visitor.Field("freezePositionY", settings_.constraints.freezePositionY);
    visitor.Field("freezeRotation", settings_.constraints.freezeRotation);
    visitor.Enum("collisionDetectionMode", settings_.collisionDetectionMode, DETECTION_NAMES);
    // The visitor sees the material as a list of numbers. Converting the list back afterwards lets
    // the same code serve a visitor that reads values in.
    std::vector<float> material = MaterialToList(settings_.sharedMaterial);
    visitor.Field("sharedMaterial", material);
    settings_.sharedMaterial = MaterialFromList(material);
}

std::vector<FieldProblem> Rigidbody2D::Validate() const {
    std::vector<FieldProblem> problems;
    // The conditions are negated rather than reversed so that NaN, for which these comparisons are
    // false, is reported as well.
    if (!(settings_.mass > 0.0f && settings_.mass <= PhysicsLimits::MAX_MASS)) {
        problems.push_back(
            {"mass", "must be positive and at most " + PhysicsLimits::Text(PhysicsLimits::MAX_MASS) + " kg"});
    }
    if (!(settings_.drag >= 0.0f)) {
        problems.push_back({"drag", "must not be negative"});
    }
    if (!(settings_.angularDrag >= 0.0f)) {
        problems.push_back({"angularDrag", "must not be negative"});
    }
    if (!IsValidMaterial(settings_.sharedMaterial)) {
        problems.push_back({"sharedMaterial", "friction and bounciness must not be negative"});
    }
    return problems;
}

void Rigidbody2D::OnEnable() {
    CreateBody();
}

void Rigidbody2D::OnDisable() {
    ReleaseBody();
}

// Does nothing after OnDisable has already released the body, because ReleaseBody returns when
// body_ is null.
void Rigidbody2D::OnDestroy() {
    ReleaseBody();
}

void Rigidbody2D::CreateBody() {
    // Kept in a member because ReleaseBody must destroy the body in the world that made it.
    // Without a world body_ stays null, and the getters answer from the settings, the pending
    // values and the transform.
    world_ = PhysicsWorld::Current();
    if (world_ == nullptr) {
        Log::Current().Error("'" + node().name +
                             "' has a Rigidbody2D but no physics world runs on this thread");
        return;
    }
    b2BodyDef definition;
    definition.type = BodyTypeOf(settings_.bodyType);
    definition.position = ToB2(transform().position());
    definition.angle = ToRadians(transform().rotation());
    definition.linearVelocity = ToB2(pendingVelocity_);
    definition.angularVelocity = ToRadians(pendingAngularVelocity_);
    definition.linearDamping = settings_.drag;
    definition.angularDamping = settings_.angularDrag;
    definition.gravityScale = settings_.gravityScale;
    definition.enabled = settings_.simulated;
    definition.fixedRotation = settings_.constraints.freezeRotation;
    definition.bullet = settings_.collisionDetectionMode == CollisionDetectionMode2D::Continuous;
    // Used once: a component that is disabled and enabled again starts at rest unless a velocity
    // is set in between.
    pendingVelocity_ = {};
    pendingAngularVelocity_ = 0.0f;
    WorldState& state = world_->state();
    body_ = &state.CreateBody(node(), this, definition);
    std::vector<Collider2D*> colliders;
    CollectColliders(node(), *this, colliders);
    for (Collider2D* collider : colliders) {
        collider->MoveTo(*body_);
    }
    // Comes after the colliders, since Box2D can recompute the mass as shapes are attached and
    // would overwrite an explicit one. Waiting joints follow last, when the body has its shapes
    // and mass.
    ApplyMass();
    state.ConnectWaitingJoints();
}

void Rigidbody2D::ReleaseBody() {
    if (body_ == nullptr) {
        return;
    }
    // Copied before the body goes, because the list is still needed to place the colliders
    // afterwards.
    const std::vector<Collider2D*> colliders = body_->Colliders();
    PhysicsBody& leaving = *body_;
    // Cleared before the destruction, so a call that comes back into this component meanwhile
    // finds no body. Unfinished moves are dropped with it and do not carry over to the next body.
    body_ = nullptr;
    movePosition_.reset();
    moveRotation_.reset();
    world_->state().DestroyBody(leaving);
    // Colliders that stay in the world join the next rigidbody up, or become static.
    if (node().activeInHierarchy()) {
        for (Collider2D* collider : colliders) {
            if (collider->isActiveAndEnabled()) {
                collider->JoinBody(this);
            }
        }
    }
}

void Rigidbody2D::ApplyMass() {
    if (body_ == nullptr) {
        return;
    }
    b2Body& body = body_->body();
    if (body.GetType() != b2_dynamicBody) {
        return;
    }
    // Starts again from the mass of the shapes. This is all that useAutoMass needs, and it gives
    // the scaling below a fresh centre and inertia.
    body.ResetMassData();
    if (settings_.useAutoMass) {
        return;
    }
    b2MassData data;
    body.GetMassData(&data);
    // Box2D gives the inertia about the body's origin, but only the part about the centre of mass
    // scales with the mass ratio. For a computed mass of 2, inertia 10 and centre (1, 0), the
    // central part is 10 - 2 * 1 = 8. A set mass of 6 scales it by 3 to 24, and moving it back to
    // the origin adds 6 * 1, giving 30.
    const float offCentre = b2Dot(data.center, data.center);
    const float centralInertia = data.I - data.mass * offCentre;
    // A body whose shapes have no mass has nothing to scale; zero avoids the division.
    const float scale = data.mass > 0.0f ? settings_.mass / data.mass : 0.0f;
    data.mass = settings_.mass;
    // Rounding in the subtraction can leave the central part slightly below zero, hence the lower
    // limit.
    data.I = std::max(0.0f, centralInertia * scale) + data.mass * offCentre;
    body.SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    settings_.bodyType = type;
    if (body_ != nullptr) {
        // The type must change first: ApplyMass skips bodies that are not dynamic, and a body
        // turning dynamic needs its mass put back.
        body_->body().SetType(BodyTypeOf(type));
        ApplyMass();
    }
}

// Passing false makes the body dynamic even if it was static before.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

// Adds up the fixtures instead of asking the body, because Box2D reports zero mass for kinematic
// and static bodies. With useAutoMass but no body there are no shapes to measure, so the stored
// mass is returned.
float Rigidbody2D::mass() const {
    if (!settings_.useAutoMass || body_ == nullptr) {
        return settings_.mass;
    }
    float total = 0.0f;
    for (const b2Fixture* fixture = body_->body().GetFixtureList(); fixture != nullptr;
         fixture = fixture->GetNext()) {
        b2MassData data;
        fixture->GetMassData(&data);
        total += data.mass;
    }
    return total;
}

// Stores the mass even while useAutoMass is on; it takes effect when that is switched off.
// SetMass(0) stores 0.0001.
void Rigidbody2D::SetMass(float mass) {
    settings_.mass = std::max(mass, MIN_MASS);
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    settings_.useAutoMass = automatic;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    settings_.drag = drag;
    if (body_ != nullptr) {
        body_->body().SetLinearDamping(drag);
    }
}

void Rigidbody2D::SetAngularDrag(float drag) {
    settings_.angularDrag = drag;
    if (body_ != nullptr) {
        body_->body().SetAngularDamping(drag);
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    if (body_ != nullptr) {
        body_->body().SetGravityScale(scale);
        // Box2D does not move a sleeping body, so one resting at scale 0 would hang in place after
        // a change to 1 until something else woke it.
        body_->body().SetAwake(true);
    }
}

void Rigidbody2D::SetSimulated(bool simulated) {
    settings_.simulated = simulated;
    if (body_ != nullptr) {
        body_->body().SetEnabled(simulated);
    }
}

// Only the rotation freeze is passed to Box2D. The position freezes are read from the settings at
// each step, so storing them is enough. Changing fixed rotation makes Box2D recompute the mass,
// hence ApplyMass.
void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    settings_.constraints = constraints;
    if (body_ != nullptr && body_->body().IsFixedRotation() != constraints.freezeRotation) {
        body_->body().SetFixedRotation(constraints.freezeRotation);
        ApplyMass();
    }
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    settings_.collisionDetectionMode = mode;
    if (body_ != nullptr) {
        body_->body().SetBullet(mode == CollisionDetectionMode2D::Continuous);
    }
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    settings_.sharedMaterial = material;
    if (body_ != nullptr) {
        body_->RefreshMaterials();
    }
}

Vec2 Rigidbody2D::velocity() const {
    return body_ != nullptr ? FromB2(body_->body().GetLinearVelocity()) : pendingVelocity_;
}

// Without a body the value waits for CreateBody, which puts it into the body's definition.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (body_ != nullptr) {
        body_->body().SetLinearVelocity(ToB2(velocity));
    } else {
        pendingVelocity_ = velocity;
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ != nullptr ? ToDegrees(body_->body().GetAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    // Box2D would keep turning a body with fixed rotation at the speed it is given.
    if (settings_.constraints.freezeRotation) {
        degreesPerSecond = 0.0f;
    }
    if (body_ != nullptr) {
        body_->body().SetAngularVelocity(ToRadians(degreesPerSecond));
    } else {
        // Waits in degrees; CreateBody converts it to radians.
        pendingAngularVelocity_ = degreesPerSecond;
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ != nullptr ? FromB2(body_->body().GetPosition()) : transform().position();
}

// MoveTo takes a whole pose, so the current rotation is passed along to keep it. Without a body
// the node itself is moved, and CreateBody later reads the pose from there.
void Rigidbody2D::SetPosition(Vec2 position) {
    if (body_ != nullptr) {
        body_->MoveTo(position, rotation());
    } else {
        transform().SetPosition(position);
    }
}

float Rigidbody2D::rotation() const {
    return body_ != nullptr ? ToDegrees(body_->body().GetAngle()) : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (body_ != nullptr) {
        body_->MoveTo(position(), degrees);
    } else {
        transform().SetRotation(degrees);
    }
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    return body_ != nullptr ? FromB2(body_->body().GetWorldCenter()) : transform().position();
}

float Rigidbody2D::inertia() const {
    return body_ != nullptr ? body_->body().GetInertia() : 0.0f;
}

// Adds the share that comes from turning about the centre of mass. A body turning in place at 90
// degrees per second moves a point 2 m to the right of its centre upwards at about 3.14 m/s.
Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
    return body_ != nullptr ? FromB2(body_->body().GetLinearVelocityFromWorldPoint(ToB2(worldPoint)))
                            : Vec2{};
}

// Only notes the target; BeforeStep acts on it, so the last call before a step wins. Unlike a
// velocity, a target given without a body is dropped.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (body_ != nullptr) {
        movePosition_ = position;
    }
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (body_ != nullptr) {
        moveRotation_ = degrees;
    }
}

// An impulse changes the velocity at once, while a force acts over the next step. On a 2 kg body
// an impulse of 6 adds 3 m/s, and a force of 6 over a step of 0.02 s adds 0.06 m/s. Both wake the
// body, and Box2D ignores both unless it is dynamic.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (body_ == nullptr) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->body().ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        body_->body().ApplyForceToCenter(ToB2(force), true);
    }
}

// A line of force that misses the centre of mass also turns the body.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (body_ == nullptr) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->body().ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        body_->body().ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (body_ == nullptr) {
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->body().ApplyAngularImpulse(torque, true);
    } else {
        body_->body().ApplyTorque(torque, true);
    }
}

// False without a body, so IsSleeping is then true.
bool Rigidbody2D::IsAwake() const {
    return body_ != nullptr && body_->body().IsAwake();
}

// Box2D also clears the velocities and gathered forces of a body put to sleep, so waking it does
// not resume the old motion.
void Rigidbody2D::Sleep() {
    if (body_ != nullptr) {
        body_->body().SetAwake(false);
    }
}

void Rigidbody2D::WakeUp() {
    if (body_ != nullptr) {
        body_->body().SetAwake(true);
    }
}

std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const {
    return body_ != nullptr ? body_->Colliders() : std::vector<Collider2D*>{};
}

// Needs a body and a step length above zero, as the moves divide by it. The own velocity is saved
// and replaced by the one that covers the distance in a single step: from x = 1 to x = 3 in 0.02 s
// is 100 m/s.
void Rigidbody2D::BeforeStep(float seconds) {
    b2Body& body = body_->body();
    if (movePosition_) {
        savedVelocity_ = FromB2(body.GetLinearVelocity());
        body.SetLinearVelocity(ToB2((*movePosition_ - FromB2(body.GetPosition())) / seconds));
    }
    if (moveRotation_) {
        // Saved in radians as Box2D holds it, unlike the degrees of the public methods. The angle
        // difference below is not wrapped: from 350 to 10 degrees the body turns back by 340.
        savedAngularVelocity_ = body.GetAngularVelocity();
        body.SetAngularVelocity((ToRadians(*moveRotation_) - body.GetAngle()) / seconds);
    }
    // Follows the move targets so that a frozen axis overrides them. The position is remembered
    // because contacts can still push the body during the step.
    const RigidbodyConstraints2D& frozen = settings_.constraints;
    if (frozen.freezePositionX || frozen.freezePositionY) {
        heldPosition_ = FromB2(body.GetPosition());
        b2Vec2 velocity = body.GetLinearVelocity();
        velocity.x = frozen.freezePositionX ? 0.0f : velocity.x;
        velocity.y = frozen.freezePositionY ? 0.0f : velocity.y;
        body.SetLinearVelocity(velocity);
    }
}

void Rigidbody2D::AfterStep() {
    b2Body& body = body_->body();
    if (movePosition_) {
        // A kinematic body is set exactly on its target, which rounding or Box2D's limit on
        // movement per step could make it miss. A dynamic body stays where collisions let it get.
        if (body.GetType() == b2_kinematicBody) {
            body.SetTransform(ToB2(*movePosition_), body.GetAngle());
        }
        body.SetLinearVelocity(ToB2(savedVelocity_));
        movePosition_.reset();
    }
    if (moveRotation_) {
        if (body.GetType() == b2_kinematicBody) {
            body.SetTransform(body.GetPosition(), ToRadians(*moveRotation_));
        }
        body.SetAngularVelocity(savedAngularVelocity_);
        moveRotation_.reset();
    }
    // Comes last so that the held coordinate also wins over a move target applied just above, and
    // the restored velocity loses its frozen part.
    const RigidbodyConstraints2D& frozen = settings_.constraints;
    if (frozen.freezePositionX || frozen.freezePositionY) {
        b2Vec2 position = body.GetPosition();
        b2Vec2 velocity = body.GetLinearVelocity();
        if (frozen.freezePositionX) {
            position.x = heldPosition_.x;
            velocity.x = 0.0f;
        }
        if (frozen.freezePositionY) {
            position.y = heldPosition_.y;
            velocity.y = 0.0f;
        }
        // Skipped when nothing moved, since setting the transform makes Box2D update the body's
        // shapes in its collision search.
        if (position != body.GetPosition()) {
            body.SetTransform(position, body.GetAngle());
        }
        body.SetLinearVelocity(velocity);
    }
}
