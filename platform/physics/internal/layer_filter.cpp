/*
 * Answers Box2D's filter question by looking up both fixtures' nodes through their colliders and
 * asking the shared layer matrix.
 */
#include "platform/physics/internal/layer_filter.h"

#include "platform/physics/collider2d.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/scene/node.h"

bool LayerFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    return matrix_.Collides(ColliderOf(fixtureA)->node().layer, ColliderOf(fixtureB)->node().layer);
}
