#pragma once

#include "platform/physics/collider2d.h"

// An open polyline that collides on both sides, for floors and walls.
class EdgeCollider2D : public ComponentBase<EdgeCollider2D, Collider2D> {
public:
    // Fields: those of Collider2D, points, edgeRadius.
    void Reflect(FieldVisitor& visitor) override;
    std::vector<FieldProblem> Validate() const override;
    void AppendShapes(std::vector<ColliderShape>& shapes) const override;

    const Path2& points() const { return points_; }
    void SetPoints(Path2 points);
    int pointCount() const { return static_cast<int>(points_.size()); }
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

private:
    Path2 points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};
