/*
 * Forwards stepping and settings to WorldState and answers the spatial queries itself. The overlap
 * queries work in two stages: Box2D first collects fixtures whose bounding boxes meet a small box,
 * then an exact test sorts out the real hits. Fixtures are turned back into colliders before
 * anything is returned, so callers never see Box2D types. Ignoring layers changes the shared
 * matrix and then has the existing contacts filtered again.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider2d.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/internal/query_callbacks.h"
#include "platform/physics/internal/world_state.h"

namespace {

constexpr Vec2 EARTH_GRAVITY{0.0f, -9.81f};

// A centre of (2, 3) with half size 0.5 gives the box from (1.5, 2.5) to (2.5, 3.5).
b2AABB BoxAround(Vec2 center, float halfSize) {
    b2AABB box;
    box.lowerBound = ToB2(center - Vec2{halfSize, halfSize});
    box.upperBound = ToB2(center + Vec2{halfSize, halfSize});
    return box;
}

bool TouchesCircle(const b2Fixture& fixture, const b2CircleShape& circle) {
    // The circle is already in world coordinates and needs no transform, while the fixture's shape
    // is in body space and takes its body's.
    const b2Transform identity(b2Vec2(0.0f, 0.0f), b2Rot(0.0f));
    const b2Shape& shape = *fixture.GetShape();
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
        if (b2TestOverlap(&circle, 0, &shape, child, identity, fixture.GetBody()->GetTransform())) {
            return true;
        }
    }
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<WorldState>(EARTH_GRAVITY)) {}

// Here, where the world state is a complete type.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::Current() {
    return Latest();
}

Vec2 PhysicsWorld::gravity() const {
    return FromB2(state_->world().GetGravity());
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    state_->world().SetGravity(ToB2(gravity));
}

void PhysicsWorld::Step(float seconds) {
    state_->Step(seconds);
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) const {
    const Vec2 unit = direction.Normalized();
    const float length = std::min(distance, MAX_RAY_DISTANCE);
    // Written as a negation so that a NaN distance also ends as a miss; std::min passes NaN on
    // when it is the first argument. A zero direction misses too.
    if (unit == Vec2{} || !(length > 0.0f)) {
        return {};
    }
    ClosestRayHit closest(layerMask);
    state_->world().RayCast(&closest, ToB2(origin), ToB2(origin + unit * length));
    if (closest.fixture == nullptr) {
        return {};
    }
    Collider2D* collider = ColliderOf(closest.fixture);
    // The fraction refers to the capped length, not to the distance asked for. With a length of
    // 10, a fraction of 0.25 is 2.5 m; without a given distance the same fraction is 25000 m.
    return {.collider = collider,
            .rigidbody = collider->attachedRigidbody(),
            .point = FromB2(closest.point),
            .normal = FromB2(closest.normal),
            .fraction = closest.fraction,
            .distance = closest.fraction * length};
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) const {
    FixturesInBox candidates(layerMask);
    // The box is only slightly larger than the point, so TestPoint has to decide. Edges have no
    // inside and are never found this way.
    state_->world().QueryAABB(&candidates, BoxAround(point, b2_linearSlop));
    for (b2Fixture* fixture : candidates.fixtures) {
        if (fixture->TestPoint(ToB2(point))) {
            return ColliderOf(fixture);
        }
    }
    return nullptr;
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) const {
    const std::vector<Collider2D*> all = OverlapCircleAll(center, radius, layerMask);
    // The first in Box2D's query order, which need not be the nearest.
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) const {
    std::vector<Collider2D*> found;
    // Refuses negative and NaN radii; zero is allowed and tests a single point.
    if (!(radius >= 0.0f)) {
        return found;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    FixturesInBox candidates(layerMask);
    state_->world().QueryAABB(&candidates, BoxAround(center, radius));
    for (b2Fixture* fixture : candidates.fixtures) {
        Collider2D* collider = ColliderOf(fixture);
        // A collider can own several fixtures, so one already found skips the costlier overlap
        // test. A piece that misses does not rule out the collider's other pieces.
        if (std::find(found.begin(), found.end(), collider) == found.end() &&
            TouchesCircle(*fixture, circle)) {
            found.push_back(collider);
        }
    }
    return found;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    state_->layers().SetCollides(layerA, layerB, !ignore);
    // Box2D keeps contacts it has already made until they are filtered again, so the matrix alone
    // would not affect touching bodies. Layers outside the range change nothing and are reported
    // as not ignored.
    state_->RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !state_->layers().Collides(layerA, layerB);
}

size_t PhysicsWorld::bodyCount() const {
    // The anchor body that WorldState makes for joints is not counted.
    return state_->bodyCount();
}
