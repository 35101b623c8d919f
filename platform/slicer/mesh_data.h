#pragma once

#include <vector>

#include "platform/core/vec2.h"
#include "platform/geometry/polygon.h"

// A polygon as textured triangles for the renderer, in the polygon's own space. Each vertex's
// texture coordinate is uv = position * textureScale + textureOffset, axis by axis, so pieces
// of one block cut from the same texture line up across the cut.
struct MeshData {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;
    // Three per triangle, counter-clockwise.
    std::vector<int> indices;

    static MeshData FromPolygon(const Polygon& polygon, Vec2 textureScale, Vec2 textureOffset);
};
