/*
 * Turns a polyline into one rounded segment per pair of consecutive points, shifted by the
 * collider's offset. Loading and checking extend the Collider2D versions, and the setters store
 * the value and then rebuild the pieces already in the world.
 */
#include "platform/physics/edge_collider2d.h"

#include <algorithm>

#include "platform/physics/physics_limits.h"

void EdgeCollider2D::Reflect(FieldVisitor& visitor) {
    Collider2D::Reflect(visitor);
    visitor.Field("points", points_);
    visitor.Field("edgeRadius", edgeRadius_);
}

std::vector<FieldProblem> EdgeCollider2D::Validate() const {
    std::vector<FieldProblem> problems = Collider2D::Validate();
    if (points_.size() < 2) {
        problems.push_back({"points", "needs at least two points"});
    }
    // Holds for an empty list too, so that case reports only the missing points.
    if (!std::all_of(points_.begin(), points_.end(), PhysicsLimits::WithinReach)) {
        problems.push_back({"points", "must lie within " + PhysicsLimits::Text(PhysicsLimits::MAX_REACH) +
                                          " m of the node"});
    }
    if (!(edgeRadius_ >= 0.0f && edgeRadius_ <= PhysicsLimits::MAX_SIZE)) {
        problems.push_back(
            {"edgeRadius", "must be 0 to " + PhysicsLimits::Text(PhysicsLimits::MAX_SIZE) + " m"});
    }
    return problems;
}

void EdgeCollider2D::AppendShapes(std::vector<ColliderShape>& shapes) const {
    // Starts at the second point, so three points give two segments and fewer than two give none.
    // The ends are not joined.
    for (size_t i = 1; i < points_.size(); ++i) {
        shapes.push_back({.kind = ColliderShape::Kind::Segment,
                          .points = {points_[i - 1] + offset(), points_[i] + offset()},
                          .center = {},
                          .radius = edgeRadius_});
    }
}

void EdgeCollider2D::SetPoints(Path2 points) {
    points_ = std::move(points);
    RebuildShapes();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    RebuildShapes();
}
