#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/slicer/mesh_data.h"

// The filled shape of a cut piece, in its node's space, for the renderer to draw.
class PieceMesh : public ComponentBase<PieceMesh> {
public:
    MeshData mesh;
    Color fillColor;

    void Reflect(FieldVisitor& visitor) override { visitor.Field("fillColor", fillColor); }
};
