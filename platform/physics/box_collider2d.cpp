/*
 * Describes a box collider by its size and corner radius and turns them into one polygon shape.
 * Both setters store the value as given and then rebuild; the range checks sit in Validate, which
 * adds its findings to those of Collider2D.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/physics/physics_limits.h"

void BoxCollider2D::Reflect(FieldVisitor& visitor) {
    Collider2D::Reflect(visitor);
    visitor.Field("size", size_);
    visitor.Field("edgeRadius", edgeRadius_);
}

std::vector<FieldProblem> BoxCollider2D::Validate() const {
    std::vector<FieldProblem> problems = Collider2D::Validate();
    // Written as a negated comparison so that NaN fails too. The else keeps size to one message at
    // a time.
    if (!(size_.x > 0.0f && size_.y > 0.0f)) {
        problems.push_back({"size", "must be positive in both directions"});
    } else if (!(size_.x <= PhysicsLimits::MAX_SIZE && size_.y <= PhysicsLimits::MAX_SIZE)) {
        problems.push_back({"size", "must be at most " + PhysicsLimits::Text(PhysicsLimits::MAX_SIZE) +
                                        " m in both directions"});
    }
    if (!(edgeRadius_ >= 0.0f && edgeRadius_ <= PhysicsLimits::MAX_SIZE)) {
        problems.push_back(
            {"edgeRadius", "must be 0 to " + PhysicsLimits::Text(PhysicsLimits::MAX_SIZE) + " m"});
    }
    return problems;
}

void BoxCollider2D::AppendShapes(std::vector<ColliderShape>& shapes) const {
    const Vec2 half = size_ * 0.5f;
    const Vec2 center = offset();
    // Corners run counter-clockwise from the bottom left: size (2, 1) without offset starts at
    // (-1, -0.5) and passes (1, -0.5). The offset is already in the points, so center stays zero.
    shapes.push_back({.kind = ColliderShape::Kind::Polygon,
                      .points = {center + Vec2{-half.x, -half.y}, center + Vec2{half.x, -half.y},
                                 center + Vec2{half.x, half.y}, center + Vec2{-half.x, half.y}},
                      .center = {},
                      .radius = edgeRadius_});
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    RebuildShapes();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    RebuildShapes();
}
