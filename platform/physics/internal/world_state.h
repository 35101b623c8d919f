#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/physics/internal/contact_recorder.h"
#include "platform/physics/internal/joint_watcher.h"
#include "platform/physics/internal/layer_filter.h"
#include "platform/physics/internal/physics_body.h"
#include "platform/physics/layer_collision_matrix.h"

class HingeJoint2D;
class Node;
class Rigidbody2D;

// What a PhysicsWorld holds: the Box2D world with its listeners, the bodies and the joints.
class WorldState {
public:
    explicit WorldState(Vec2 gravity);
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    b2World& world() { return world_; }
    LayerCollisionMatrix& layers() { return layers_; }

    PhysicsBody& CreateBody(Node& node, Rigidbody2D* rigidbody, const b2BodyDef& definition);
    void DestroyBody(PhysicsBody& body);
    // The static body of a node's colliders that have no rigidbody, made on first use.
    PhysicsBody& StaticBodyFor(Node& node);
    // Drops a static body once its last collider has left.
    void ReleaseIfUnused(PhysicsBody& body);
    size_t bodyCount() const { return bodies_.size(); }
    // A fixed body without shapes: the world end of joints without a connected body.
    b2Body& anchorBody() { return *anchor_; }

    void AddJoint(HingeJoint2D& joint);
    void RemoveJoint(HingeJoint2D& joint);
    void StoreJoint(HingeJoint2D& joint, b2RevoluteJoint* made);
    b2RevoluteJoint* JointOf(const HingeJoint2D& joint) const;
    // Destroys the joint's Box2D joint but keeps it waiting to be made again.
    void DropJoint(HingeJoint2D& joint);
    void ForgetJoint(b2Joint* joint);
    // Makes the joints whose bodies are all in the world now.
    void ConnectWaitingJoints();

    void RefilterAll();
    void Step(float seconds);

private:
    struct JointEntry {
        HingeJoint2D* component = nullptr;
        b2RevoluteJoint* joint = nullptr;
    };

    JointEntry* FindJoint(const HingeJoint2D& joint);

    LayerCollisionMatrix layers_;
    LayerFilter filter_{layers_};
    ContactRecorder recorder_;
    JointWatcher watcher_{*this};
    b2World world_;
    b2Body* anchor_ = nullptr;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::unordered_map<uint64_t, PhysicsBody*> staticBodies_;
    std::vector<JointEntry> joints_;
};
