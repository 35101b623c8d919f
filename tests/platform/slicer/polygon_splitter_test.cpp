/*
 * Checks PolygonSplitter::Split, which divides an outline along a segment into accepted and
 * rejected pieces, and the verdicts of PieceLimits on small or thin shapes. A table gives exact
 * areas for hand-picked cuts, and two seeded loops try random convex and concave outlines. These
 * share ExpectFaithfulSplit, which knows no expected areas and tests what must hold whatever the
 * cut: area is conserved, and each accepted outline is simple and wound counter-clockwise.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/random.h"
#include "platform/geometry/convex_decomposition.h"
#include "platform/slicer/polygon_splitter.h"
#include "tests/platform/slicer/shapes.h"

namespace {

const Polygon UNIT_BOX = shapes::Box(0, 0, 1, 1);

// The same area and a proper outline on every piece, whatever the cut.
void ExpectFaithfulSplit(const Polygon& polygon, const SplitResult& result) {
    if (!result.WasCut()) {
        return;
    }
    EXPECT_GE(result.pieces.size() + result.rejected.size(), 2u);
    // Rejected pieces are counted as well, since they are part of the area that was divided. The
    // tolerance grows with the outline: an area of 7 allows an error of 0.00007.
    const float total = shapes::TotalArea(result.pieces) + shapes::TotalArea(result.rejected);
    EXPECT_NEAR(total, polygon.Area(), 1e-5f * polygon.Area());
    for (const Polygon& piece : result.pieces) {
        EXPECT_TRUE(piece.IsSimple());
        EXPECT_GT(Polygon::SignedArea(piece.points()), 0.0f);
    }
}

std::vector<float> SortedAreas(const std::vector<Polygon>& pieces) {
    std::vector<float> areas;
    for (const Polygon& piece : pieces) {
        areas.push_back(piece.Area());
    }
    std::sort(areas.begin(), areas.end());
    return areas;
}

struct CutCase {
    const char* name;
    Polygon polygon;
    Vec2 a;
    Vec2 b;
    // Of the accepted pieces, smallest first; empty when the segment must not cut.
    std::vector<float> areas;
    size_t rejected = 0;
};

class PolygonSplitterCuts : public testing::TestWithParam<CutCase> {};

TEST_P(PolygonSplitterCuts, Pieces) {
    const CutCase& cut = GetParam();
    const SplitResult result = PolygonSplitter().Split(cut.polygon, cut.a, cut.b);
    // A cut that yields a rejected piece still counts as a cut.
    EXPECT_EQ(result.WasCut(), !cut.areas.empty() || cut.rejected > 0);
    EXPECT_EQ(result.rejected.size(), cut.rejected);
    const std::vector<float> areas = SortedAreas(result.pieces);
    ASSERT_EQ(areas.size(), cut.areas.size());
    for (size_t i = 0; i < areas.size(); ++i) {
        EXPECT_NEAR(areas[i], cut.areas[i], 1e-5f) << "piece " << i;
    }
    ExpectFaithfulSplit(cut.polygon, result);
}

// A notch rising from the floor of a 2 x 2 square; its tip (1, 1) is a reflex corner.
const Polygon NOTCHED = Polygon({{0, 0}, {0.8f, 0}, {1, 1}, {1.2f, 0}, {2, 0}, {2, 2}, {0, 2}});

// BoxThroughACornerAndAnEdge runs along y = x / 2, taking off a triangle of 1 x 0.5 / 2 = 0.25.
// ShallowCrossingCutsOnlyASliver climbs 1 in 600, enters the floor at x = 0.5 and leaves the right
// side at y = 1 / 1200, so the rejected triangle has area 0.25 / 1200. NOTCHED has area 3.8: at y
// = 1 the two lower parts are 0.9 each, but a segment stopping at the tip frees only one and
// leaves 2.9. UOneArmThenEndsInTheOther likewise frees only the arm it passes right through.
INSTANTIATE_TEST_SUITE_P(
    PolygonSplitter, PolygonSplitterCuts,
    testing::Values(
        CutCase{"BoxThroughTheMiddle", UNIT_BOX, {-0.5f, 0.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}},
        CutCase{"BoxCornerToCorner", UNIT_BOX, {-0.5f, -0.5f}, {1.5f, 1.5f}, {0.5f, 0.5f}},
        CutCase{"BoxThroughACornerAndAnEdge", UNIT_BOX, {-0.2f, -0.1f}, {1.2f, 0.6f}, {0.25f, 0.75f}},
        CutCase{"BoxAtAShallowAngle", UNIT_BOX, {-0.5f, 0.5f}, {1.5f, 0.5002f}, {0.4999f, 0.5001f}},
        CutCase{"BoxEndsExactlyOnTheOutline", UNIT_BOX, {0, 0.25f}, {1, 0.25f}, {0.25f, 0.75f}},
        CutCase{"BoxEndsExactlyOnTwoCorners", UNIT_BOX, {0, 0}, {1, 1}, {0.5f, 0.5f}},
        CutCase{"BoxAlongAnEdge", UNIT_BOX, {-0.5f, 0}, {1.5f, 0}, {}},
        CutCase{"BoxAlongAnEdgeWithinRounding", UNIT_BOX, {-0.5f, 4e-6f}, {1.5f, -4e-6f}, {}},
        CutCase{"BoxGrazingACorner", UNIT_BOX, {0.5f, 1.5f}, {1.5f, 0.5f}, {}},
        CutCase{"BoxSegmentEndsInside", UNIT_BOX, {-0.5f, 0.5f}, {0.5f, 0.5f}, {}},
        CutCase{"BoxSegmentStartsInside", UNIT_BOX, {0.5f, 0.5f}, {1.5f, 0.5f}, {}},
        CutCase{"BoxSegmentStopsJustShort", UNIT_BOX, {-0.5f, 0.5f}, {0.999f, 0.5f}, {}},
        CutCase{"BoxSegmentWhollyInside", UNIT_BOX, {0.2f, 0.2f}, {0.8f, 0.8f}, {}},
        CutCase{"BoxSegmentMisses", UNIT_BOX, {-1, 2}, {2, 2}, {}},
        CutCase{"UAcrossBothArms", shapes::U(), {-1, 2}, {4, 2}, {1, 1, 5}},
        CutCase{"UOneArmThenEndsInTheOther", shapes::U(), {-1, 2}, {2.5f, 2}, {1, 6}},
        CutCase{"UAcrossTheBase", shapes::U(), {-1, 0.5f}, {4, 0.5f}, {1.5f, 5.5f}},
        CutCase{"UAlongTheInnerFloor", shapes::U(), {-1, 1}, {4, 1}, {2, 2, 3}},
        CutCase{"UOnlyAcrossTheGap", shapes::U(), {1.5f, 2.5f}, {1.5f, 1.5f}, {}},
        CutCase{"LThroughTheReflexCorner", shapes::L(), {-0.5f, 2.5f}, {2.5f, -0.5f}, {0.5f, 0.5f, 2}},
        CutCase{"LAlongTheInnerEdgeExtended", shapes::L(), {-1, 1}, {3, 1}, {1, 2}},
        CutCase{"NotchTipOnTheLine", NOTCHED, {-1, 1}, {3, 1}, {0.9f, 0.9f, 2}},
        CutCase{"NotchTipOnTheLineSegmentStopsAtTheTip", NOTCHED, {-1, 1}, {1, 1}, {0.9f, 2.9f}},
        CutCase{"CombAcrossEveryTooth", shapes::Comb(4), {-1, 2}, {8, 2}, {1, 1, 1, 1, 11}},
        CutCase{"SliverShavedOffASide", UNIT_BOX, {0.995f, -1}, {0.995f, 2}, {0.995f}, 1},
        CutCase{"TinyCornerCutOff", UNIT_BOX, {0.98f, 1.01f}, {1.01f, 0.98f}, {0.99995f}, 1},
        CutCase{"ShallowCrossingCutsOnlyASliver",
                UNIT_BOX,
                {-0.1f, -0.001f},
                {1.1f, 0.001f},
                {1 - 0.25f / 1200},
                1}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(PolygonSplitter, SlantedCutThroughAComb) {
    const Polygon comb = shapes::Comb(3);
    // Over the comb's width of 5 the line stays between the base top at y = 1 and the tooth tops
    // at 3, so it frees three tips and leaves the base.
    const SplitResult result = PolygonSplitter().Split(comb, {-1, 1.5f}, {6, 2.5f});
    // Every tooth is crossed, so the tip of each falls away from the base.
    EXPECT_EQ(result.pieces.size(), 4u);
    EXPECT_TRUE(result.rejected.empty());
    ExpectFaithfulSplit(comb, result);
}

TEST(PolygonSplitter, EveryPieceDecomposesForThePhysicsEngine) {
    const ConvexDecomposition decomposition;
    // The line comes out of the base at x = 1.25, in the first gap, so the first tooth falls off
    // with a strip of base attached and there are concave pieces to decompose.
    const SplitResult result = PolygonSplitter().Split(shapes::Comb(4), {-1, 0.5f}, {8, 2.5f});
    ASSERT_GE(result.pieces.size(), 2u);
    for (const Polygon& piece : result.pieces) {
        const std::vector<Polygon> parts = decomposition.Decompose(piece);
        EXPECT_FALSE(parts.empty());
        EXPECT_NEAR(shapes::TotalArea(parts), piece.Area(), 1e-4f * piece.Area());
    }
}

struct LimitCase {
    const char* name;
    Polygon piece;
    bool accepted;
};

class PieceLimitChecks : public testing::TestWithParam<LimitCase> {};

TEST_P(PieceLimitChecks, Verdict) {
    EXPECT_EQ(PieceLimits().Accepts(GetParam().piece), GetParam().accepted);
}

// The cases show that neither area nor width decides alone: the 9 mm strip is refused although its
// area of 0.009 is far above the 0.00044 of the accepted 21 mm square, and the 19 mm square is
// refused although it is wider than the accepted 11 mm strip. The bent sliver is 5 mm thick in a 3
// x 3 bounding box, so a check of the bounds would miss it.
INSTANTIATE_TEST_SUITE_P(
    PieceLimits, PieceLimitChecks,
    testing::Values(LimitCase{"SquareOf21Millimetres", shapes::Box(0, 0, 0.021f, 0.021f), true},
                    LimitCase{"SquareOf19Millimetres", shapes::Box(0, 0, 0.019f, 0.019f), false},
                    LimitCase{"StripOf11Millimetres", shapes::Box(0, 0, 1, 0.011f), true},
                    LimitCase{"StripOf9Millimetres", shapes::Box(0, 0, 1, 0.009f), false},
                    LimitCase{"BentSliverOfAU",
                              Polygon({{0, 0},
                                       {3, 0},
                                       {3, 3},
                                       {2.995f, 3},
                                       {2.995f, 0.005f},
                                       {0.005f, 0.005f},
                                       {0.005f, 3},
                                       {0, 3}}),
                              false},
                    LimitCase{"BowTie", Polygon({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), false},
                    LimitCase{"Line", Polygon({{0, 0}, {1, 0}}), false}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

// Random convex block in its body's own frame: corners spread round a circle, so that it is
// as fat as the game's blocks rather than a needle.
Polygon RandomConvex(Random& random) {
    const int corners = random.Range(3, 9);
    const float radius = random.Range(0.2f, 2.5f);
    const Vec2 centre{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        // Each corner stays in the first 0.8 of its own slot, so angles rise strictly and points
        // on one circle make a convex outline. With four corners the second lies between 90 and
        // 162 degrees.
        const float angle =
            6.2831853f * (static_cast<float>(i) + random.Range(0.0f, 0.8f)) / static_cast<float>(corners);
        points.push_back(centre + Vec2{radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Polygon(std::move(points));
}

// Random star-shaped outline: concave with up to 16 corners.
Polygon RandomStarShaped(Random& random) {
    const int corners = random.Range(4, 17);
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        // Angles rise evenly while the radius jumps, so the outline never crosses itself but may
        // bend inwards.
        const float radius = random.Range(0.2f, 2.5f);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Polygon(std::move(points));
}

// Reaches 1 beyond the bounds on each side, so that segments may start outside, end inside or
// miss.
Vec2 RandomPointNear(Random& random, const Polygon& polygon) {
    const Bounds bounds = polygon.GetBounds();
    return {random.Range(bounds.min.x - 1.0f, bounds.max.x + 1.0f),
            random.Range(bounds.min.y - 1.0f, bounds.max.y + 1.0f)};
}

TEST(PolygonSplitter, RandomConvexCutsMakeTwoConvexPiecesOfTheSameArea) {
    Random random(20240611);
    int cuts = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Polygon polygon = RandomConvex(random);
        const Vec2 a = RandomPointNear(random, polygon);
        const Vec2 b = RandomPointNear(random, polygon);
        const SplitResult result = PolygonSplitter().Split(polygon, a, b);
        ExpectFaithfulSplit(polygon, result);
        // A segment with an end inside does not pass right through, so it must leave a convex
        // outline whole.
        if (polygon.Contains(a) || polygon.Contains(b)) {
            EXPECT_FALSE(result.WasCut()) << "trial " << trial;
        }
        if (result.WasCut()) {
            ++cuts;
            // A line crosses a convex outline along one stretch, which gives two parts, each
            // convex; a rejected part counts as one of them.
            EXPECT_EQ(result.pieces.size() + result.rejected.size(), 2u) << "trial " << trial;
            for (const Polygon& piece : result.pieces) {
                EXPECT_TRUE(piece.IsConvex()) << "trial " << trial;
            }
        }
    }
    // Enough of the segments go through to make the checks above mean something.
    EXPECT_GT(cuts, 200);
}

TEST(PolygonSplitter, RandomConcaveCutsKeepTheArea) {
    Random random(7);
    int cuts = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Polygon polygon = RandomStarShaped(random);
        const SplitResult result = PolygonSplitter().Split(polygon, RandomPointNear(random, polygon),
                                                           RandomPointNear(random, polygon));
        // No piece count is expected here: a concave outline can fall into more than two parts.
        ExpectFaithfulSplit(polygon, result);
        cuts += result.WasCut() ? 1 : 0;
    }
    EXPECT_GT(cuts, 200);
}

}  // namespace
