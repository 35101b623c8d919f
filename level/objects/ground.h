#pragma once

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "platform/scene/field_visitor.h"

// The textured static ground: its collision outline filled as a mesh in its material.
class Ground : public ComponentBase<Ground> {
public:
    // The colour of its fill material.
    Color material;
    Vec2 materialScale{1.0f, 1.0f};
    Vec2 materialOffset;
    Path2 polygon;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override { Initialize(); }

    // Fills the outline, drawn through the node's PieceMesh.
    void Initialize();
    // The first outline of the collision shape, kept once read.
    const Path2& GetPolygon();
};
