/*
 * Splits outlines into convex parts and checks that the physics engine can take each part and that
 * together they fill the outline. One table feeds whole shapes through Decompose, and another
 * gives single parts straight to IsValidPart. That second table matters because the first relies
 * on IsValidPart for its verdict. Separate tests cover corners that lie almost on each other and
 * outlines too small to give any part.
 */
#include <gtest/gtest.h>

#include "platform/geometry/convex_decomposition.h"
#include "tests/platform/slicer/shapes.h"

namespace {

// A cut piece whose corner (-0.5, 0.75) is straight to within float rounding: Box2D's hull
// builder gives up on it.
const Polygon NEARLY_STRAIGHT_CORNER({{-1.2978723f, 0.484042555f}, {0, 0.5f}, {1, 1.25f}, {-0.5f, 0.75f}});

struct DecompositionCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    Polygon polygon;
    // The fewest parts the shape can be split into, where the greedy merge is known to reach it.
    size_t parts = 0;
};

class ConvexDecompositionShapes : public testing::TestWithParam<DecompositionCase> {};

TEST_P(ConvexDecompositionShapes, PartsAreValidAndCoverTheArea) {
    const DecompositionCase& shape = GetParam();
    const ConvexDecomposition decomposition;
    const std::vector<Polygon> parts = decomposition.Decompose(shape.polygon);
    ASSERT_FALSE(parts.empty());
    // Zero leaves the count open, as for the twelve-sided shape: it is convex but has too many
    // corners for one part, and the number of pieces is not fixed.
    if (shape.parts > 0) {
        EXPECT_EQ(parts.size(), shape.parts);
    }
    for (const Polygon& part : parts) {
        EXPECT_TRUE(decomposition.IsValidPart(part));
        // Eight is Box2D's usual limit on the corners of a polygon.
        EXPECT_LE(part.size(), 8u);
        // Catches a part that spans a notch, where its centre would fall outside the outline.
        EXPECT_TRUE(shape.polygon.Contains(part.Centroid()));
    }
    // Parts lie inside the outline, so an equal total area also means they do not overlap.
    EXPECT_NEAR(shapes::TotalArea(parts), shape.polygon.Area(), 1e-5f * shape.polygon.Area());
}

INSTANTIATE_TEST_SUITE_P(
    ConvexDecomposition, ConvexDecompositionShapes,
    testing::Values(DecompositionCase{"ConvexOctagonStaysWhole", shapes::Regular(8, 1.0f), 1},
                    DecompositionCase{"ConvexTwelveGonSplitsForTheVertexLimit", shapes::Regular(12, 1.0f)},
                    DecompositionCase{"L", shapes::L(), 2}, DecompositionCase{"U", shapes::U(), 3},
                    DecompositionCase{"FivePointStar", shapes::Star(5, 1.0f, 0.4f)},
                    DecompositionCase{"TenPointStarOfTwentyCorners", shapes::Star(10, 2.0f, 1.2f)},
                    DecompositionCase{"Comb", shapes::Comb(5)},
                    DecompositionCase{
                        "StraightCornersOnTheEdges",
                        Polygon({{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}}), 1},
                    DecompositionCase{"SmallBlock", shapes::Box(0, 0, 0.05f, 0.3f), 1},
                    DecompositionCase{"NearlyStraightCornerGoes", NEARLY_STRAIGHT_CORNER, 1}),
    [](const testing::TestParamInfo<DecompositionCase>& info) { return info.param.name; });

TEST(ConvexDecomposition, CornersCloserThanTheWeldDistanceMerge) {
    // Box2D would weld the two top-right corners into one; the part must not give it the chance.
    const Polygon box({{0, 0}, {1, 0}, {1, 1}, {0.999f, 1.0005f}, {0, 1}});
    const ConvexDecomposition decomposition;
    const std::vector<Polygon> parts = decomposition.Decompose(box);
    ASSERT_EQ(parts.size(), 1u);
    // The two corners are about 0.0011 apart. One of them goes, which leaves four and changes the
    // area by less than 0.001.
    EXPECT_EQ(parts[0].size(), 4u);
    EXPECT_NEAR(parts[0].Area(), 1.0f, 1e-3f);
}

TEST(ConvexDecomposition, OutlinesTooSmallForThePhysicsEngineGiveNoParts) {
    const ConvexDecomposition decomposition;
    // The boxes have areas of 0.000004 and 0.000016. The triangle is 2 long, but its area is only
    // 0.000005. An empty result is the expected answer, so callers must be ready for no parts.
    EXPECT_TRUE(decomposition.Decompose(shapes::Box(0, 0, 0.002f, 0.002f)).empty());
    EXPECT_TRUE(decomposition.Decompose(shapes::Box(0, 0, 0.004f, 0.004f)).empty());
    EXPECT_TRUE(decomposition.Decompose(Polygon({{0, 0}, {1, 0}, {2, 0.00001f}})).empty());
}

struct PartCase {
    const char* name;
    Polygon part;
    bool valid;
};

class ConvexPartChecks : public testing::TestWithParam<PartCase> {};

TEST_P(ConvexPartChecks, Verdict) {
    EXPECT_EQ(ConvexDecomposition().IsValidPart(GetParam().part), GetParam().valid);
}

// Each false row is built around one broken rule: too many corners, a corner turning inwards, a
// corner that does not turn, two corners 0.002 apart, and an area of 0.000016. The valid octagon
// sits right at the corner limit, and the nine-sided shape is one past it.
INSTANTIATE_TEST_SUITE_P(
    ConvexDecomposition, ConvexPartChecks,
    testing::Values(
        PartCase{"Box", shapes::Box(0, 0, 1, 1), true}, PartCase{"Octagon", shapes::Regular(8, 0.5f), true},
        PartCase{"NineCorners", shapes::Regular(9, 0.5f), false}, PartCase{"Concave", shapes::L(), false},
        PartCase{"StraightCorner", Polygon({{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}}), false},
        PartCase{"CornersWithinTheWeldDistance", Polygon({{0, 0}, {1, 0}, {1, 1}, {0.998f, 1}}), false},
        PartCase{"LessThanMinimumArea", shapes::Box(0, 0, 0.004f, 0.004f), false}),
    [](const testing::TestParamInfo<PartCase>& info) { return info.param.name; });

}  // namespace
