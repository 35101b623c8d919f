#pragma once

#include "platform/physics/collider2d.h"

// A rectangle of `size` around the node (plus the offset), optionally rounded by `edgeRadius`.
class BoxCollider2D : public ComponentBase<BoxCollider2D, Collider2D> {
public:
    // Fields: those of Collider2D, size, edgeRadius.
    void Reflect(FieldVisitor& visitor) override;
    std::vector<FieldProblem> Validate() const override;
    void AppendShapes(std::vector<ColliderShape>& shapes) const override;

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

private:
    Vec2 size_{1.0f, 1.0f};
    float edgeRadius_ = 0.0f;
};
