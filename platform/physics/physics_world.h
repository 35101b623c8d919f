#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/thread_current.h"
#include "platform/core/vec2.h"
#include "platform/physics/raycast_hit2d.h"

class Collider2D;
class WorldState;

// The 2D physics of one game (Box2D underneath). The game steps it once per fixed step:
//   1. node placements moved by hand since the last step are copied into their bodies (a teleport);
//   2. the world advances by the step (8 velocity and 3 position iterations: stable stacks at a cost that
//      suits a few hundred bodies);
//   3. every body that moved writes its pose back into its node's transform;
//   4. the contact and trigger callbacks gathered during the step are delivered.
// Nothing is changed inside the engine's own callbacks, so components may do anything in theirs.
//
// Contacts. A pair of colliders enters when its first pieces start touching and exits when the last stop,
// so a concave collider reports once per partner. Both nodes hear of it (the collider's node and, when
// different, its rigidbody's node), also components that are disabled; inactive nodes hear nothing.
// Callbacks a callback causes wait for the next step.
// A contact can also end between steps: a collider or body leaves the world (disabled, deactivated,
// destroyed, no longer simulated), a body changes type, or a shape is rebuilt (new size, scale or offset).
// If the pair touches again during the next step, the contact simply goes on. Otherwise its exit is
// delivered after that step, to both sides while both colliders still exist; once either has been
// destroyed the exit is dropped, so no callback ever sees a destroyed collider.
// Like Box2D, triggers only notice dynamic bodies, a sleeping body inside a trigger sends nothing until it
// wakes, and kinematic bodies do not collide with static ones.
//
// Queries see every collider whose body is simulated, triggers included; a ray that starts inside a
// collider does not hit that collider.
//
// One world per thread is current (the one of the game running on it). It must outlive the components that
// use it: the game makes it before its scene and drops it after.
class PhysicsWorld : public ThreadCurrent<PhysicsWorld> {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    // Rays without a given length stop here.
    static constexpr float MAX_RAY_DISTANCE = 100000.0f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the game on this thread, or null.
    static PhysicsWorld* Current();

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // One fixed step of `seconds`, with the syncing and callbacks described above.
    void Step(float seconds);

    // The first collider along the ray from `origin` in `direction`, up to `distance`, among the layers of
    // `layerMask` (bit n for node layer n).
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         uint32_t layerMask = ALL_LAYERS) const;
    // A collider that contains the point, or null.
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = ALL_LAYERS) const;
    // A collider that touches the circle, or null.
    Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = ALL_LAYERS) const;
    // Every collider that touches the circle, each once.
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                              uint32_t layerMask = ALL_LAYERS) const;

    // Stops (or restarts) collisions and trigger overlaps between two node layers, at once also for bodies
    // already touching.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Bodies in the world, static ones included.
    size_t bodyCount() const;

private:
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class Rigidbody2D;

    WorldState& state() const { return *state_; }

    std::unique_ptr<WorldState> state_;
};
