/*
 * Derives world placement from the parent chain on every call and caches nothing, so a moved
 * parent shows at once. The world setters work backwards and store only local values, so the node
 * must already be under its final parent.
 */
#include "platform/scene/transform.h"

#include "platform/scene/node.h"

Affine2 Transform::ParentWorldMatrix() const {
    const Node* parent = node_->parent();
    return parent != nullptr ? parent->transform().WorldMatrix() : Affine2{};
}

Affine2 Transform::WorldMatrix() const {
    return ParentWorldMatrix() * LocalMatrix();
}

float Transform::rotation() const {
    // The plain sum is not wrapped: 300 under a parent at 90 gives 390.
    float degrees = localRotation_;
    for (const Node* parent = node_->parent(); parent != nullptr; parent = parent->parent()) {
        degrees += parent->transform().localRotation();
    }
    return degrees;
}

void Transform::SetPosition(Vec2 world) {
    localPosition_ = ParentWorldMatrix().Inverse().Apply(world);
}

void Transform::SetRotation(float worldDegrees) {
    const Node* parent = node_->parent();
    // A world angle of 90 under a parent at 30 stores 60.
    localRotation_ = worldDegrees - (parent != nullptr ? parent->transform().rotation() : 0.0f);
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}
