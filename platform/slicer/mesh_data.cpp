/*
 * Builds a mesh whose vertices keep the polygon's point order, which the triangle indices rely on.
 */
#include "platform/slicer/mesh_data.h"

#include "platform/geometry/triangulation.h"

MeshData MeshData::FromPolygon(const Polygon& polygon, Vec2 textureScale, Vec2 textureOffset) {
    MeshData mesh;
    mesh.vertices = polygon.points();
    mesh.uvs.reserve(mesh.vertices.size());
    for (Vec2 point : mesh.vertices) {
        // Point (2, 1) with scale (0.5, 0.5) and offset (0.25, 0) gives (1.25, 0.5).
        mesh.uvs.push_back(
            {point.x * textureScale.x + textureOffset.x, point.y * textureScale.y + textureOffset.y});
    }
    mesh.indices = Triangulate(polygon);
    return mesh;
}
