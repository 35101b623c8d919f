/*
 * Gives the ground its visible body by filling one collision outline with a mesh. Initialize gets
 * the outline from GetPolygon, which caches it in polygon, then hands mesh and colour to the
 * node's PieceMesh.
 */
#include "level/objects/ground.h"

#include "platform/log/log.h"
#include "platform/scene/node.h"
#include "platform/slicer/mesh_data.h"
#include "platform/slicer/piece_mesh.h"
#include "platform/slicer/shape_outline.h"

void Ground::Reflect(FieldVisitor& visitor) {
    visitor.Field("material", material);
    visitor.Field("materialScale", materialScale);
    visitor.Field("materialOffset", materialOffset);
}

const Path2& Ground::GetPolygon() {
    // A polygon set beforehand wins; an empty one is looked up again on the next call.
    if (polygon.empty()) {
        if (const std::vector<Path2> outlines = ShapeOutlines(node()); !outlines.empty()) {
            polygon = outlines.front();
        }
    }
    return polygon;
}

void Ground::Initialize() {
    const Path2& outline = GetPolygon();
    if (outline.size() < 3) {
        Log::Current().Error("Ground '" + node().name + "' has no outline to fill");
        return;
    }
    // Reusing the component lets a repeated call replace the mesh.
    auto* fill = GetComponent<PieceMesh>();
    if (fill == nullptr) {
        fill = &node().AddComponent<PieceMesh>();
    }
    fill->mesh = MeshData::FromPolygon(Polygon(outline), materialScale, materialOffset);
    fill->fillColor = material;
}
