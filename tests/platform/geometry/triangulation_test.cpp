/*
 * Cuts outlines into triangles and checks number, direction and cover, then checks the mesh built
 * from them. Triangulate returns three indices per triangle into the polygon's own points. Sound
 * outlines must give exactly n - 2 triangles, while broken ones may give fewer but still no flat
 * ones. MeshData uses the same indices and adds a texture coordinate to each vertex.
 */
#include <gtest/gtest.h>

#include "platform/geometry/triangulation.h"
#include "platform/slicer/mesh_data.h"
#include "tests/platform/slicer/shapes.h"

namespace {

struct TriangulationCase {
    const char* name;
    Polygon polygon;
    // n - 2: straight corners too end up as corners of proper triangles.
    size_t triangles;
};

class TriangulationShapes : public testing::TestWithParam<TriangulationCase> {};

TEST_P(TriangulationShapes, TrianglesCoverTheAreaExactly) {
    const TriangulationCase& shape = GetParam();
    const std::vector<int> indices = Triangulate(shape.polygon);
    ASSERT_EQ(indices.size(), shape.triangles * 3);
    double total = 0.0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        // The corners are looked up in the polygon and not in the row's list, because the polygon
        // may have reversed a clockwise input.
        const std::vector<Vec2> triangle{shape.polygon[indices[i]], shape.polygon[indices[i + 1]],
                                         shape.polygon[indices[i + 2]]};
        const float area = Polygon::SignedArea(triangle);
        // A positive area means counter-clockwise and not flat.
        EXPECT_GT(area, 0.0f) << "triangle " << i / 3;
        // Catches a triangle laid across a notch, which could still have the right direction.
        EXPECT_TRUE(shape.polygon.Contains(Polygon(triangle).Centroid())) << "triangle " << i / 3;
        total += area;
    }
    // Inside the outline and the same total: together they cover it without overlap.
    EXPECT_NEAR(total, shape.polygon.Area(), 1e-6 * shape.polygon.Area());
}

// The counts follow from the corners: the U has 8 and gives 6, the seven-pointed star has 14 and
// gives 12.
INSTANTIATE_TEST_SUITE_P(
    Triangulation, TriangulationShapes,
    testing::Values(TriangulationCase{"Triangle", Polygon({{0, 0}, {1, 0}, {0, 1}}), 1},
                    TriangulationCase{"U", shapes::U(), 6}, TriangulationCase{"Comb", shapes::Comb(5), 18},
                    TriangulationCase{"Star", shapes::Star(7, 2.0f, 0.5f), 12},
                    TriangulationCase{"ClockwiseInput", Polygon({{0, 0}, {0, 2}, {1, 1}, {2, 2}, {2, 0}}), 3},
                    // The reflex corner (1, 1) lies on the straight line from (0, 1) to (2, 1).
                    TriangulationCase{"ReflexCornerOnADiagonal",
                                      Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 1}}), 5},
                    TriangulationCase{
                        "StraightCornersEverywhere",
                        Polygon({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}), 6}),
    [](const testing::TestParamInfo<TriangulationCase>& info) { return info.param.name; });

TEST(Triangulation, FewerThanThreePointsGiveNothing) {
    // With two points there is no triangle to make, and the result is an empty list.
    EXPECT_TRUE(Triangulate(Polygon({{0, 0}, {1, 0}})).empty());
}

TEST(Triangulation, BrokenOutlinesStillFinishWithoutFlatTriangles) {
    // The first outline runs back over itself on one line, the second repeats its points, and the
    // third has edges that cross.
    const std::vector<Polygon> broken{Polygon({{0, 2}, {1, 2}, {2, 2}, {1, 2}}),
                                      Polygon({{2, 0}, {2, 0}, {1, 1}, {1, 1}}),
                                      Polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}})};
    for (const Polygon& outline : broken) {
        const std::vector<int> indices = Triangulate(outline);
        // Only an upper limit holds here: four corners allow at most two triangles, or six
        // indices. The subtraction is unsigned, so an outline added to this list needs at least
        // two points.
        EXPECT_LE(indices.size(), (outline.size() - 2) * 3);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const std::vector<Vec2> triangle{outline[indices[i]], outline[indices[i + 1]],
                                             outline[indices[i + 2]]};
            EXPECT_GT(Polygon::SignedArea(triangle), 0.0f);
        }
    }
}

TEST(MeshData, TextureCoordinatesFollowScaleAndOffset) {
    const Polygon box = shapes::Box(-1, -2, 3, 2);
    const MeshData mesh = MeshData::FromPolygon(box, {0.25f, 0.5f}, {0.5f, 1.0f});
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ASSERT_EQ(mesh.uvs.size(), 4u);
    // Equal indices are only right if the mesh keeps its vertices in the polygon's order.
    EXPECT_EQ(mesh.indices, Triangulate(box));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(mesh.uvs[i].x, mesh.vertices[i].x * 0.25f + 0.5f);
        EXPECT_FLOAT_EQ(mesh.uvs[i].y, mesh.vertices[i].y * 0.5f + 1.0f);
    }
    // The loop compares the mesh with itself, so these fixed numbers tie it to the box. Its first
    // corner (-1, -2) gives -1 * 0.25 + 0.5 = 0.25 and -2 * 0.5 + 1 = 0.
    EXPECT_FLOAT_EQ(mesh.uvs[0].x, 0.25f);
    EXPECT_FLOAT_EQ(mesh.uvs[0].y, 0.0f);
}

}  // namespace
