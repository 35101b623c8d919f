#pragma once

#include <box2d/box2d.h>

#include "platform/physics/layer_collision_matrix.h"

// Lets two pieces collide when their nodes' layers do. The layer is read from the node each time, so a node
// may change its layer; the world refilters existing contacts when that happens.
class LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    const LayerCollisionMatrix& matrix_;
};
