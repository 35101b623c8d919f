/*
 * Checks the polygon's measurements and its tests for shape, then its cleanup. The constructor
 * puts points into counter-clockwise order, and the convexity test builds on that by asking for
 * left turns. Being simple and being convex are separate: a straight corner is allowed in the
 * first and refused in the second.
 */
#include <gtest/gtest.h>

#include "platform/geometry/polygon.h"
#include "tests/platform/slicer/shapes.h"

namespace {

TEST(Polygon, ClockwiseInputIsStoredCounterClockwise) {
    const std::vector<Vec2> clockwise{{0, 0}, {0, 1}, {2, 1}, {2, 0}};
    // SignedArea works on the points as given, so the 2 x 1 box comes out negative until the
    // constructor has turned it round.
    EXPECT_FLOAT_EQ(Polygon::SignedArea(clockwise), -2.0f);
    const Polygon polygon(clockwise);
    EXPECT_FLOAT_EQ(Polygon::SignedArea(polygon.points()), 2.0f);
    EXPECT_FLOAT_EQ(polygon.Area(), 2.0f);
    EXPECT_EQ(polygon.size(), 4u);
}

TEST(Polygon, AreaKeepsItsPrecisionFarFromTheOrigin) {
    // Products of these coordinates are near a million, where neighbouring floats are 0.0625
    // apart. An area of 0.125 would be lost in a plain float sum over them.
    EXPECT_NEAR(shapes::Box(1000.0f, 1000.0f, 1000.25f, 1000.5f).Area(), 0.125f, 1e-6f);
}

TEST(Polygon, CentroidOfAnLShape) {
    // Two unit squares above a 2 x 1 bar: (2 * (1, 0.5) + (0.5, 1.5)) / 3.
    const Vec2 centroid = shapes::L().Centroid();
    EXPECT_NEAR(centroid.x, 2.5f / 3.0f, 1e-6f);
    EXPECT_NEAR(centroid.y, 2.5f / 3.0f, 1e-6f);
}

TEST(Polygon, CentroidOfAFlatOutlineIsTheMeanOfItsPoints) {
    // The area is zero, so a centroid weighted by area would divide by zero. The mean of x is (0 +
    // 1 + 2) / 3 = 1.
    const Vec2 centroid = Polygon({{0, 0}, {1, 0}, {2, 0}}).Centroid();
    EXPECT_FLOAT_EQ(centroid.x, 1.0f);
    EXPECT_FLOAT_EQ(centroid.y, 0.0f);
}

TEST(Polygon, Bounds) {
    // The first tip points along +x and the tips are 72 degrees apart. The leftmost are at 144 and
    // 216 degrees, so x = -2 cos 36. The highest and lowest are at 72 and -72 degrees.
    const Bounds bounds = shapes::Star(5, 2.0f, 1.0f).GetBounds();
    EXPECT_FLOAT_EQ(bounds.max.x, 2.0f);
    EXPECT_NEAR(bounds.min.x, -2.0f * std::cos(3.14159265f / 5.0f), 1e-6f);
    EXPECT_NEAR(bounds.max.y - bounds.min.y, 2.0f * 2.0f * std::sin(2.0f * 3.14159265f / 5.0f), 1e-5f);
}

struct SimpleCase {
    const char* name;
    std::vector<Vec2> points;
    bool simple;
};

class PolygonSimplicity : public testing::TestWithParam<SimpleCase> {};

TEST_P(PolygonSimplicity, Check) {
    EXPECT_EQ(Polygon(GetParam().points).IsSimple(), GetParam().simple);
}

// A straight corner goes on in the same direction, while the spike turns back along its own edge;
// both lie on one line, but only the spike overlaps. In the bow tie two edges cross at (0.5, 0.5).
INSTANTIATE_TEST_SUITE_P(
    Polygon, PolygonSimplicity,
    testing::Values(SimpleCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
                    SimpleCase{"ConcaveU", shapes::U().points(), true},
                    SimpleCase{"StraightCornerIsAllowed", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, true},
                    SimpleCase{"TwoPoints", {{0, 0}, {1, 0}}, false},
                    SimpleCase{"RepeatedPoint", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, false},
                    SimpleCase{"AllOnOneLine", {{0, 0}, {1, 0}, {2, 0}}, false},
                    SimpleCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
                    SimpleCase{"CornerTouchesAnotherEdge", {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}, false},
                    SimpleCase{"SpikeFoldsBackOverItsEdge", {{0, 0}, {2, 0}, {1, 0}, {1, 1}}, false}),
    [](const testing::TestParamInfo<SimpleCase>& info) { return info.param.name; });

TEST(Polygon, ConvexityNeedsEveryCornerToTurnLeft) {
    EXPECT_TRUE(shapes::Regular(12, 1.0f).IsConvex());
    EXPECT_FALSE(shapes::L().IsConvex());
    EXPECT_FALSE(Polygon({{0, 0}, {1, 0}, {2, 0}, {1, 1}}).IsConvex());
}

TEST(Polygon, ContainsFollowsTheConcaveOutline) {
    const Polygon u = shapes::U();
    EXPECT_TRUE(u.Contains({0.5f, 2.5f}));
    EXPECT_TRUE(u.Contains({1.5f, 0.5f}));
    // Between the arms: within the bounds of the shape but outside its outline.
    EXPECT_FALSE(u.Contains({1.5f, 2.0f}));
    EXPECT_FALSE(u.Contains({-0.5f, 0.5f}));
    EXPECT_FALSE(u.Contains({3.5f, 2.0f}));
}

TEST(Polygon, CleanupMergesNearPointsAndDropsStraightCorners) {
    // The first argument is the merge distance, the second how far a corner may be off the
    // straight line. Two of the seven points merge into neighbours, and (0.5, 0.0004) is dropped
    // as straight.
    const Polygon cleaned =
        Polygon({{0, 0}, {0.5f, 0.0004f}, {1, 0}, {1, 1}, {1.0003f, 1.0002f}, {0, 1}, {0, 0.0002f}})
            .Cleaned(0.001f, 0.001f);
    EXPECT_EQ(cleaned.size(), 4u);
    EXPECT_TRUE(cleaned.IsConvex());
    EXPECT_NEAR(cleaned.Area(), 1.0f, 1e-3f);
}

TEST(Polygon, CleanupOfASliverLeavesLessThanATriangle) {
    // The result may be too small to be an outline, so its size has to be checked before use.
    EXPECT_LT(Polygon({{0, 0}, {1, 0}, {2, 0.0001f}}).Cleaned(0.0f, 0.001f).size(), 3u);
    EXPECT_LT(Polygon({{0, 0}, {0.0005f, 0}, {0, 0.0005f}}).Cleaned(0.001f, 0.0f).size(), 3u);
}

}  // namespace
