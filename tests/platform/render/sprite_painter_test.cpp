/*
 * Paints shapes into small images and compares single pixels with values that follow from
 * geometry. A shape acts as a signed distance, negative inside, and the painter turns the distance
 * at each pixel's centre into coverage, then blends the paint over what is there. Pixel (x, y)
 * therefore stands for the point (x + 0.5, y + 0.5), which explains many of the expected numbers.
 * Results are read as 0xRRGGBBAA with straight alpha, so colour and coverage can be checked apart.
 */
#include "platform/render/sprite_painter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};

uint8_t AlphaAt(const Image& image, int x, int y) {
    return Image::Alpha(image.At(x, y));
}

TEST(SpritePainterTest, CircleIsSolidInsideClearOutsideAndSoftOnItsEdge) {
    SpritePainter painter({32, 32});
    // The centre is the middle of pixel 16, so the middle of pixel 26, at 26.5, is exactly the
    // radius of 10 away.
    painter.Fill(Shape::Circle({16.5f, 16.5f}, 10), RED);
    const Image& image = painter.image();
    EXPECT_EQ(image.At(16, 16), 0xFF0000FFu);
    EXPECT_EQ(image.At(1, 1), 0u);
    EXPECT_EQ(image.At(16, 30), 0u);
    // These pixel centres lie on the circle, and a one-pixel edge ramp covers half of each.
    EXPECT_NEAR(AlphaAt(image, 26, 16), 128, 2);
    EXPECT_NEAR(AlphaAt(image, 16, 6), 128, 2);
    EXPECT_GT(AlphaAt(image, 25, 16), 200);
    EXPECT_LT(AlphaAt(image, 27, 16), 50);
    EXPECT_EQ(image.At(26, 16) & 0xFFFFFF00u, 0xFF000000u) << "straight alpha keeps the colour on the edge";
}

TEST(SpritePainterTest, OverBlendsColoursByAlphaWithoutDarkeningTranslucentPixels) {
    SpritePainter painter({4, 1});
    painter.Fill(Shape::Box({0, 0}, {2, 1}), RED);
    // The box reaches one unit past the image on each side, which keeps its soft edge off the
    // pixels under test.
    painter.Fill(Shape::Box({-1, -1}, {5, 2}), Color{0, 0, 1, 0.5f});
    const Image& image = painter.image();
    EXPECT_EQ(image.At(0, 0), 0x800080FFu) << "half blue over red";
    EXPECT_EQ(image.At(3, 0), 0x0000FF80u) << "half blue over nothing stays full blue, half covering";

    SpritePainter under({1, 1});
    under.Fill(Shape::Box({-1, -1}, {2, 2}), Color{1, 0, 0, 0.5f});
    under.Fill(Shape::Box({-1, -1}, {2, 2}), Color{0, 0, 1, 0.5f});
    // Alpha 0.5 + 0.5 * 0.5; blue weighs twice as much as the red seen through it.
    const uint32_t mixed = under.image().At(0, 0);
    // Of the total alpha 0.75, red holds 0.25 and blue 0.5. A third and two thirds of 255 are 85
    // and 170, and 0.75 of 255 is 191.
    EXPECT_NEAR(mixed >> 24, 85, 1);
    EXPECT_NEAR((mixed >> 8) & 0xFF, 170, 1);
    EXPECT_NEAR(mixed & 0xFF, 191, 1);
}

TEST(SpritePainterTest, ScaleDrawsDesignUnitsAtAnyResolution) {
    SpritePainter small({20, 20}, 1.0f);
    small.Fill(Shape::Circle({10, 10}, 6), BLUE);
    SpritePainter large({40, 40}, 2.0f);
    large.Fill(Shape::Circle({10, 10}, 6), BLUE);
    SpritePainter direct({40, 40});
    direct.Fill(Shape::Circle({20, 20}, 12), BLUE);
    // Scale 2 turns centre 10 and radius 6 into 20 and 12. The images must match exactly, so edges
    // are softened in pixels and not in design units.
    EXPECT_EQ(large.image(), direct.image());
    EXPECT_NE(small.image(), direct.image());
}

TEST(SpritePainterTest, ConcavePolygonLeavesItsNotchEmpty) {
    SpritePainter painter({20, 20});
    // The outline is an L turned round: the block from x 2 to 10 and y 10 to 18 is left out, and
    // (5, 14) lies in it.
    painter.Fill(Shape::Polygon({{2, 2}, {18, 2}, {18, 18}, {10, 18}, {10, 10}, {2, 10}}), RED);
    EXPECT_EQ(AlphaAt(painter.image(), 5, 5), 255);
    EXPECT_EQ(AlphaAt(painter.image(), 14, 14), 255);
    EXPECT_EQ(AlphaAt(painter.image(), 5, 14), 0);
}

// A pentagram drawn as one crossing outline: the fill rule decides its middle.
TEST(SpritePainterTest, FillRuleDecidesTheMiddleOfACrossingOutline) {
    std::vector<Vec2> pentagram;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees join every second point of a pentagon, so the outline goes round
        // the middle twice. Two is not zero but it is even, which is why the two rules disagree
        // there.
        pentagram.push_back(Vec2{32, 32} + Rotate({0, -28}, 144.0f * static_cast<float>(i)));
    }
    SpritePainter nonZero({64, 64});
    nonZero.Fill(Shape::Polygon(pentagram, Shape::FillRule::NonZero), RED);
    SpritePainter evenOdd({64, 64});
    evenOdd.Fill(Shape::Polygon(pentagram, Shape::FillRule::EvenOdd), RED);
    EXPECT_EQ(AlphaAt(nonZero.image(), 32, 32), 255);
    EXPECT_EQ(AlphaAt(evenOdd.image(), 32, 32), 0);
    // Where the outline runs through the filled middle no seam may show.
    for (int y = 20; y < 44; ++y) {
        for (int x = 20; x < 44; ++x) {
            // Each line passes 28 * cos 72, about 8.65 pixels, from the centre. A radius of 9 thus
            // takes in the lines, while the star's notches, about 10.7 away, stay outside.
            if (AlphaAt(nonZero.image(), x, y) > 0 &&
                (Vec2{x + 0.5f, y + 0.5f} - Vec2{32, 32}).Length() < 9.0f) {
                EXPECT_EQ(AlphaAt(nonZero.image(), x, y), 255) << x << "," << y;
            }
        }
    }
}

TEST(SpritePainterTest, DegenerateOutlinesPaintNothingOrTheSame) {
    SpritePainter line({16, 16});
    // Two points enclose no area.
    line.Fill(Shape::Polygon({{2, 2}, {14, 14}}), RED);
    EXPECT_EQ(line.image(), Image({16, 16}));

    std::vector<Vec2> pentagram;
    for (int i = 0; i < 5; ++i) {
        pentagram.push_back(Vec2{16, 16} + Rotate({0, -14}, 144.0f * static_cast<float>(i)));
    }
    SpritePainter clean({32, 32});
    clean.Fill(Shape::Polygon(pentagram), RED);
    // The repeated point adds an edge of length zero, which must neither disturb the winding nor
    // divide by zero.
    pentagram.insert(pentagram.begin() + 2, pentagram[2]);
    SpritePainter repeated({32, 32});
    repeated.Fill(Shape::Polygon(pentagram), RED);
    EXPECT_EQ(clean.image(), repeated.image());
}

TEST(SpritePainterTest, StarHasAsManySpikesAsAsked) {
    for (int points : {4, 5, 7}) {
        SpritePainter painter({64, 64});
        painter.Fill(Shape::Star({32, 32}, 30, 0.4f, points), RED);
        int changes = 0;
        bool wasInside = false;
        // Half-degree steps walk a full circle at radius 22, which enters and leaves each spike
        // once: 5 points give 10 changes. Step 720 returns to the start, so a change in the last
        // gap is counted too.
        for (int step = 0; step <= 720; ++step) {
            const Vec2 at = Vec2{32, 32} + Rotate({0, -22}, 0.5f * static_cast<float>(step));
            const bool inside =
                AlphaAt(painter.image(), static_cast<int>(at.x), static_cast<int>(at.y)) > 128;
            changes += step > 0 && inside != wasInside ? 1 : 0;
            wasInside = inside;
        }
        EXPECT_EQ(changes, 2 * points) << points << " points";
    }
}

TEST(SpritePainterTest, CombinedShapes) {
    SpritePainter painter({40, 20});
    const Shape left = Shape::Circle({10, 10}, 8);
    // The left circle spans x 2 to 18 and the cut begins at x 8, so column 4 survives and column
    // 14 does not. The capsule is 4 thick on each side of y = 10, and the middle of row 14 is 4.5
    // away, just past its soft edge.
    painter.Fill((left - Shape::Circle({14, 10}, 6)) | Shape::Capsule({26, 10}, {36, 10}, 4), RED);
    const Image& image = painter.image();
    EXPECT_EQ(AlphaAt(image, 4, 10), 255) << "the crescent's thick side";
    EXPECT_EQ(AlphaAt(image, 14, 10), 0) << "cut away";
    EXPECT_EQ(AlphaAt(image, 36, 10), 255) << "the capsule's round cap";
    EXPECT_EQ(AlphaAt(image, 31, 14), 0) << "beside the capsule";
}

// The distance of a union is the nearer one, inside as well as outside: deep inside the larger circle the
// smaller one must not answer just because it was asked first.
TEST(SpritePainterTest, UnionKeepsTheDeeperDistanceInside) {
    // At the origin the distances are -2 and -10, and the smaller, -10, must win. At (30, 0) they
    // are 28 and 20, so the same minimum gives 20.
    const Shape nested = Shape::Circle({0, 0}, 2) | Shape::Circle({0, 0}, 10);
    EXPECT_FLOAT_EQ(nested({0, 0}), -10.0f);
    EXPECT_FLOAT_EQ(nested({30, 0}), 20.0f);
    const Shape apart = Shape::Circle({0, 0}, 2) | Shape::Circle({50, 0}, 4);
    EXPECT_FLOAT_EQ(apart({50, 0}), -4.0f);
    EXPECT_FLOAT_EQ(apart({-10, 0}), 8.0f);
}

TEST(SpritePainterTest, StrokeAndOutlinedFillFollowTheEdge) {
    SpritePainter painter({40, 40});
    // A width of 4 centred on the edge covers radii 10 to 14. Pixel (20, 7) lies about 12.5 from
    // the centre, inside that band.
    painter.Stroke(Shape::Circle({20, 20}, 12), 4, RED);
    EXPECT_EQ(AlphaAt(painter.image(), 20, 20), 0);
    EXPECT_EQ(painter.image().At(20, 7), 0xFF0000FFu);

    SpritePainter outlined({40, 40});
    // The outline lies outside the shape, from radius 10 to 14: a band centred on the edge would
    // end at 12 and miss pixel (20, 7).
    outlined.FillOutlined(Shape::Circle({20, 20}, 10), BLUE, 4, RED);
    EXPECT_EQ(outlined.image().At(20, 20), 0x0000FFFFu);
    EXPECT_EQ(outlined.image().At(20, 7), 0xFF0000FFu);
    EXPECT_EQ(AlphaAt(outlined.image(), 20, 3), 0);
}

TEST(SpritePainterTest, VerticalGradientRunsBetweenItsRows) {
    SpritePainter painter({4, 20});
    painter.Fill(Shape::Box({0, 0}, {4, 20}), Paint::Vertical(RED, BLUE, 0, 20));
    // Colour is taken at the row's centre: row 0 is at 0.5 of 20, so red keeps 0.975 of 255, about
    // 249. Row 10 is at 0.525, which gives blue 134.
    EXPECT_EQ(painter.image().At(1, 0) >> 24, 249u);
    EXPECT_EQ(painter.image().At(1, 19) >> 24, 6u);
    EXPECT_EQ((painter.image().At(1, 10) >> 8) & 0xFF, 134u);
}

TEST(SpritePainterTest, GlowFadesOutwardsToNothing) {
    SpritePainter painter({41, 41});
    painter.Glow({20.5f, 20.5f}, 20, RED);
    int previous = 256;
    for (int x = 20; x < 41; ++x) {
        const int alpha = AlphaAt(painter.image(), x, 20);
        EXPECT_LT(alpha, previous);
        // Alpha must fall at each step until it reaches zero. Keeping at least 1 here lets further
        // zeros pass, since 0 < 1 holds.
        previous = std::max(alpha, 1);
    }
    EXPECT_EQ(AlphaAt(painter.image(), 20, 20), 255);
    EXPECT_EQ(AlphaAt(painter.image(), 40, 20), 0);
    EXPECT_EQ(AlphaAt(painter.image(), 0, 0), 0);
}

TEST(SpritePainterTest, ShadowIsSoftAndOffset) {
    SpritePainter painter({40, 40});
    painter.Shadow(Shape::Circle({20, 16}, 8), {0, 6}, 6, Color{0, 0, 0, 0.5f});
    EXPECT_EQ(AlphaAt(painter.image(), 20, 22), 128) << "full shadow at the moved centre";
    EXPECT_EQ(AlphaAt(painter.image(), 20, 4), 0) << "nothing above where it moved from";
    int softPixels = 0;
    // The column crosses the shadow's upper and lower edge, so the count covers both, about four
    // pixels each.
    for (int y = 0; y < 40; ++y) {
        const int alpha = AlphaAt(painter.image(), 20, y);
        softPixels += alpha > 0 && alpha < 128 ? 1 : 0;
    }
    EXPECT_GE(softPixels, 8) << "a blurred edge several pixels wide on both sides";
}

TEST(SpritePainterTest, ShapesReachingPastTheImageAreClipped) {
    SpritePainter painter({8, 8});
    painter.Fill(Shape::Circle({0, 0}, 100), RED);
    // This circle and the glow below end well before the image, so the red from the first fill
    // must stay untouched.
    painter.Fill(Shape::Circle({-50, -50}, 3), BLUE);
    painter.Glow({100, 100}, 10, BLUE);
    for (uint32_t pixel : painter.image().pixels) {
        EXPECT_EQ(pixel, 0xFF0000FFu);
    }
}

}  // namespace
