#pragma once

#include "platform/core/affine2.h"
#include "platform/core/vec2.h"

class Node;

// Placement of a node relative to its parent: position, rotation (degrees, counter-clockwise) and
// scale. World values are derived from the chain of parents.
class Transform {
public:
    explicit Transform(Node& node) : node_(&node) {}

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void SetLocalPosition(Vec2 position) { localPosition_ = position; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    void SetLocalScale(Vec2 scale) { localScale_ = scale; }

    Affine2 LocalMatrix() const { return Affine2::FromTRS(localPosition_, localRotation_, localScale_); }
    Affine2 WorldMatrix() const;

    Vec2 position() const { return WorldMatrix().Translation(); }
    float rotation() const;
    Vec2 lossyScale() const { return WorldMatrix().Scale(); }
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);

    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    // Copies the local placement (used when a node is cloned).
    void CopyLocalFrom(const Transform& other);

private:
    Affine2 ParentWorldMatrix() const;

    Node* node_;
    Vec2 localPosition_;
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
};
