#include "platform/physics/edge_collider2d.h"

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
    if (!(edgeRadius_ >= 0.0f)) {
        problems.push_back({"edgeRadius", "must not be negative"});
    }
    return problems;
}

void EdgeCollider2D::AppendShapes(std::vector<ColliderShape>& shapes) const {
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
