/*
 * Splits outlines into convex pieces and checks properties that a valid split must have, rather
 * than one particular list of pieces. An outline goes through Decompose, and each piece is then
 * measured with the class's own Clean, IsConvex and SignedArea. Outlines that have no area or
 * cross themselves are covered separately, as is the width measure.
 */
#include "platform/physics/convex_partition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float WELD = 1e-6f;

// Corners alternate between the two radii in steps of pi / points, counter-clockwise. Equal radii
// give a regular polygon, so Star(10, 2, 2) has 20 corners.
Path2 Star(int points, float outer, float inner) {
    Path2 star;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return star;
}

Path2 Reversed(Path2 path) {
    std::reverse(path.begin(), path.end());
    return path;
}

TEST(ConvexPartition, PiecesAreConvexSmallAndCoverTheOutline) {
    const Path2 u = {{-1.5f, 0}, {1.5f, 0},  {1.5f, 3},  {0.5f, 3},
                     {0.5f, 1},  {-0.5f, 1}, {-0.5f, 3}, {-1.5f, 3}};
    const Path2 l = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};
    const Path2 circle = Star(10, 2.0f, 2.0f);  // a convex 20-gon: more points than one piece may hold
    const struct {
        const char* name;
        Path2 outline;
    } cases[] = {
        {"U", u},
        {"U clockwise", Reversed(u)},
        {"L with a repeated corner and a collinear point",
         {{0, 0}, {1.5f, 0}, {3, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 4}, {0, 4}}},
        {"star", Star(5, 2.0f, 0.8f)},
        {"20-gon", circle},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<Path2> pieces = ConvexPartition::Decompose(test.outline, 8, WELD);
        ASSERT_FALSE(pieces.empty());
        float area = 0.0f;
        for (const Path2& piece : pieces) {
            // Convexity is judged on a cleaned copy, whereas size and area are taken from the
            // piece as returned.
            const Path2 cleaned = ConvexPartition::Clean(piece, WELD);
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(ConvexPartition::IsConvex(cleaned));
            // The sum is signed, so a piece wound clockwise would subtract its area and fail the
            // comparison below. For the U it must reach 3 * 3 - 1 * 2 = 7.
            area += ConvexPartition::SignedArea(piece);
        }
        // A clockwise outline has a negative area, hence the fabs on this side only.
        EXPECT_NEAR(area, std::fabs(ConvexPartition::SignedArea(test.outline)), 1e-4f);
    }
    // The L has a single inward corner, at (1, 1), so one cut is enough.
    EXPECT_EQ(ConvexPartition::Decompose(l, 8, WELD).size(), 2u);
}

TEST(ConvexPartition, OutlinesWithoutAreaGiveNothing) {
    const struct {
        const char* name;
        Path2 outline;
    } cases[] = {
        {"empty", {}},
        {"two points", {{0, 0}, {1, 0}}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"one point repeated", {{1, 1}, {1, 1}, {1, 1}}},
        {"folded back", {{0, 0}, {2, 0}, {1, 0}}},
        {"not finite", {{0, 0}, {1, 0}, {0, NAN}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(ConvexPartition::Decompose(test.outline, 8, WELD).empty());
    }
}

TEST(ConvexPartition, AnOutlineThatCrossesItselfEndsWithoutFailing) {
    // The first and third edges cross at (1, 1). The two halves wind in opposite directions, so
    // the signed area of the whole is 0.
    const Path2 bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
    EXPECT_FALSE(ConvexPartition::IsSimple(bowTie));
    // An empty result passes too: the test asks only that the call returns and that any piece it
    // gives winds counter-clockwise.
    for (const Path2& piece : ConvexPartition::Decompose(bowTie, 8, WELD)) {
        EXPECT_GT(ConvexPartition::SignedArea(piece), 0.0f);
    }
}

TEST(ConvexPartition, WidthIsTheThinnestDistanceAcross) {
    EXPECT_NEAR(ConvexPartition::Width({{0, 0}, {4, 0}, {4, 1}, {0, 1}}), 1.0f, 1e-6f);
    // Measured from the long side the triangle is 0.01 high; from either short side it is about
    // 0.02 across, so the smaller value counts.
    EXPECT_NEAR(ConvexPartition::Width({{0, 0}, {2, 0}, {1, 0.01f}}), 0.01f, 1e-6f);
}

}  // namespace
