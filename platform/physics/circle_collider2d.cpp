/*
 * Describes a circle collider by its radius and turns it into one circle shape centred on the
 * offset. SetRadius stores any value and rebuilds; the limits are checked in Validate.
 */
#include "platform/physics/circle_collider2d.h"

#include "platform/physics/physics_limits.h"

void CircleCollider2D::Reflect(FieldVisitor& visitor) {
    Collider2D::Reflect(visitor);
    visitor.Field("radius", radius_);
}

std::vector<FieldProblem> CircleCollider2D::Validate() const {
    std::vector<FieldProblem> problems = Collider2D::Validate();
    // The negated comparison also catches NaN, which would pass a plain radius_ <= 0 test.
    if (!(radius_ > 0.0f)) {
        problems.push_back({"radius", "must be positive"});
    } else if (!(radius_ <= PhysicsLimits::MAX_SIZE)) {
        problems.push_back(
            {"radius", "must be at most " + PhysicsLimits::Text(PhysicsLimits::MAX_SIZE) + " m"});
    }
    return problems;
}

void CircleCollider2D::AppendShapes(std::vector<ColliderShape>& shapes) const {
    shapes.push_back(
        {.kind = ColliderShape::Kind::Circle, .points = {}, .center = offset(), .radius = radius_});
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    RebuildShapes();
}
