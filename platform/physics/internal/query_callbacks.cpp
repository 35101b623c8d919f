/*
 * Filters the fixtures Box2D reports for ray casts and box queries by their nodes' layers and
 * keeps the results in public members for the caller.
 */
#include "platform/physics/internal/query_callbacks.h"

#include "platform/physics/collider2d.h"
#include "platform/physics/internal/box2d_math.h"
#include "platform/physics/layer_collision_matrix.h"
#include "platform/scene/node.h"

bool InLayerMask(int layer, uint32_t layerMask) {
    // The range check also guards the shift. Layer 3 with mask 8 gives 8 >> 3 = 1, so it is in.
    return !LayerCollisionMatrix::IsLayer(layer) || (layerMask >> layer & 1u) != 0;
}

float ClosestRayHit::ReportFixture(b2Fixture* hit, const b2Vec2& hitPoint, const b2Vec2& hitNormal,
                                   float hitFraction) {
    if (!InLayerMask(ColliderOf(hit)->node().layer, layerMask_)) {
        // Tells Box2D to ignore this fixture and continue the ray at its current length.
        return -1.0f;
    }
    fixture = hit;
    point = hitPoint;
    normal = hitNormal;
    fraction = hitFraction;
    // Shortens the ray to this hit, so a later report can only be as near or nearer and may
    // overwrite the members unchecked.
    return hitFraction;
}

bool FixturesInBox::ReportFixture(b2Fixture* fixture) {
    if (InLayerMask(ColliderOf(fixture)->node().layer, layerMask_)) {
        fixtures.push_back(fixture);
    }
    // Continues the query; false would end it early.
    return true;
}
