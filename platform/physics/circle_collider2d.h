#pragma once

#include "platform/physics/collider2d.h"

// A circle around the node (plus the offset). Under a non-uniform scale it keeps round, with the larger
// of the two scale factors.
class CircleCollider2D : public ComponentBase<CircleCollider2D, Collider2D> {
public:
    // Fields: those of Collider2D, radius.
    void Reflect(FieldVisitor& visitor) override;
    std::vector<FieldProblem> Validate() const override;
    void AppendShapes(std::vector<ColliderShape>& shapes) const override;

    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};
