/*
 * Owns the Box2D world and keeps the engine's bodies and joints in step with it. A simulation step
 * copies node placements in, connects waiting joints, lets Box2D advance, writes poses back and
 * delivers the recorded contacts last. Bodies live in one vector and know their own index, and the
 * static ones can also be found by node. A joint entry with a null Box2D joint is waiting, and
 * each step tries to connect it again.
 */
#include "platform/physics/internal/world_state.h"

#include <algorithm>

#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/contact_dispatcher.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/scene/node.h"

// Box2D keeps only pointers to the filter and the listeners, so these members are declared before
// world_ and therefore outlive it.
WorldState::WorldState(Vec2 gravity) : world_(ToB2(gravity)) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&recorder_);
    world_.SetDestructionListener(&watcher_);
    b2BodyDef anchor;
    anchor.type = b2_staticBody;
    anchor_ = world_.CreateBody(&anchor);
}

WorldState::~WorldState() {
    // The listeners must not hear of what the teardown destroys.
    world_.SetContactListener(nullptr);
    world_.SetDestructionListener(nullptr);
    joints_.clear();
    // The map holds plain pointers to bodies that bodies_ owns, so it is emptied first. Both go
    // while world_ still exists.
    staticBodies_.clear();
    bodies_.clear();
}

// The returned reference stays valid while the vector grows, because the vector holds pointers and
// not the bodies themselves.
PhysicsBody& WorldState::CreateBody(Node& node, Rigidbody2D* rigidbody, const b2BodyDef& definition) {
    bodies_.push_back(std::make_unique<PhysicsBody>(world_, node, rigidbody, definition));
    PhysicsBody& body = *bodies_.back();
    body.slot = bodies_.size() - 1;
    return body;
}

// Removes in constant time by moving the last body into the gap. With four bodies, destroying slot
// 1 moves the body from slot 3 to slot 1 and corrects its slot. The order of bodies_ is therefore
// not stable, and the reference passed in is dead afterwards.
void WorldState::DestroyBody(PhysicsBody& body) {
    if (body.rigidbody() == nullptr) {
        // Must happen before the body goes, since its node supplies the key; a leftover entry
        // would make StaticBodyFor return a dangling pointer.
        staticBodies_.erase(body.node().id().Key());
    }
    const size_t slot = body.slot;
    std::swap(bodies_[slot], bodies_.back());
    bodies_[slot]->slot = slot;
    bodies_.pop_back();
}

PhysicsBody& WorldState::StaticBodyFor(Node& node) {
    const uint64_t key = node.id().Key();
    if (const auto found = staticBodies_.find(key); found != staticBodies_.end()) {
        return *found->second;
    }
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = ToB2(node.transform().position());
    definition.angle = ToRadians(node.transform().rotation());
    // The null rigidbody is what marks the body as one of these, both for DestroyBody and for
    // ReleaseIfUnused.
    PhysicsBody& body = CreateBody(node, nullptr, definition);
    staticBodies_.emplace(key, &body);
    return body;
}

void WorldState::ReleaseIfUnused(PhysicsBody& body) {
    // A body with a rigidbody stays even without colliders. After this call the reference may be
    // dead.
    if (body.rigidbody() == nullptr && !body.HasColliders()) {
        DestroyBody(body);
    }
}

// The result points into joints_, so it must not be kept across AddJoint or RemoveJoint.
WorldState::JointEntry* WorldState::FindJoint(const HingeJoint2D& joint) {
    const auto found = std::find_if(joints_.begin(), joints_.end(),
                                    [&joint](const JointEntry& entry) { return entry.component == &joint; });
    return found == joints_.end() ? nullptr : &*found;
}

void WorldState::AddJoint(HingeJoint2D& joint) {
    if (FindJoint(joint) == nullptr) {
        // Adding twice changes nothing. The null marks the joint as waiting, so it is connected in
        // the next step at the latest.
        joints_.push_back({&joint, nullptr});
    }
}

void WorldState::RemoveJoint(HingeJoint2D& joint) {
    // The entry holds the only pointer kept here to the Box2D joint, so that joint is destroyed
    // before the entry is erased.
    DropJoint(joint);
    std::erase_if(joints_, [&joint](const JointEntry& entry) { return entry.component == &joint; });
}

void WorldState::StoreJoint(HingeJoint2D& joint, b2RevoluteJoint* made) {
    if (JointEntry* entry = FindJoint(joint)) {
        entry->joint = made;
    }
}

// Null both for a joint that was never added and for one that still waits.
b2RevoluteJoint* WorldState::JointOf(const HingeJoint2D& joint) const {
    const auto found = std::find_if(joints_.begin(), joints_.end(),
                                    [&joint](const JointEntry& entry) { return entry.component == &joint; });
    return found == joints_.end() ? nullptr : found->joint;
}

void WorldState::DropJoint(HingeJoint2D& joint) {
    JointEntry* entry = FindJoint(joint);
    if (entry != nullptr && entry->joint != nullptr) {
        world_.DestroyJoint(entry->joint);
        // Box2D tells its destruction listener only about joints that die with a body, not about
        // an explicit DestroyJoint, so the pointer is cleared by hand.
        entry->joint = nullptr;
    }
}

// For a joint that Box2D destroys itself: it only clears the pointer, and the entry goes back to
// waiting.
void WorldState::ForgetJoint(b2Joint* joint) {
    for (JointEntry& entry : joints_) {
        if (entry.joint == joint) {
            entry.joint = nullptr;
        }
    }
}

void WorldState::ConnectWaitingJoints() {
    // Goes by index because Connect gets this object and may reach joints_ through it; an index
    // survives a growing vector, an iterator does not.
    for (size_t i = 0; i < joints_.size(); ++i) {
        if (joints_[i].joint == nullptr) {
            joints_[i].component->Connect(*this);
        }
    }
}

void WorldState::RefilterAll() {
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
            // Refilter marks existing contacts to be tested again and touches the proxies so that
            // new pairs can form; the effect shows in the next step.
            fixture->Refilter();
        }
    }
}

void WorldState::Step(float seconds) {
    // bodies_ must not gain or lose entries during this loop or the one after the step.
    for (const auto& body : bodies_) {
        body->SyncFromTransform();
        if (Rigidbody2D* rigidbody = body->rigidbody()) {
            rigidbody->BeforeStep(seconds);
        }
    }
    ConnectWaitingJoints();
    // Box2D pairs up the proxies of retyped, re-enabled or teleported bodies only at the end of a step, so
    // their contacts would start a step late and a contact that stopped between steps could not simply go on.
    const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
    recorder_.SetStepping(true);
    world_.Step(seconds, PhysicsWorld::VELOCITY_ITERATIONS, PhysicsWorld::POSITION_ITERATIONS);
    recorder_.SetStepping(false);
    for (const auto& body : bodies_) {
        if (Rigidbody2D* rigidbody = body->rigidbody()) {
            rigidbody->AfterStep();
        }
        body->WriteToTransform();
    }
    // Comes last, when Box2D is unlocked and all transforms are written, so callbacks see the
    // finished step and may add or destroy bodies.
    ContactDispatcher::Dispatch(recorder_.TakeEvents());
}
