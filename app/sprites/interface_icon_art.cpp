/*
 * Builds the interface icons from joined and subtracted shapes, on a drawing area of roughly 0 to
 * 100 with y growing downwards. Each painter composes its silhouette and fills it in white, and
 * parts that must stay distinct get a gap or a fill of their own. InterfaceIconArt is the table
 * that ties sprite names to painters, all at one pixel size.
 */
#include <cmath>
#include <numbers>

#include "app/game_sprites.h"
#include "app/sprites/palette.h"
#include "app/sprites/sprite_art.h"

namespace {

using Palette::WHITE;

constexpr PixelSize ICON_SIZE{96, 96};
constexpr Vec2 MIDDLE{50, 50};

// Angles are in degrees and run clockwise from the right, because y grows downwards: -90 is the
// top.
Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return centre + Vec2{std::cos(radians), std::sin(radians)} * radius;
}

void PaintGear(SpritePainter& p) {
    Shape gear = Shape::Circle(MIDDLE, 29);
    // Eight teeth at 45 degree steps; tooth 2, at 90 degrees, runs from (50, 78) to (50, 87). They
    // start at radius 28, just inside the disc of 29, so no seam shows between tooth and disc.
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = tooth * 45.0f;
        gear = gear | Shape::Capsule(OnCircle(MIDDLE, 28, angle), OnCircle(MIDDLE, 37, angle), 15);
    }
    // The hole is cut after the teeth are joined, so it goes through the whole gear.
    p.Fill(gear - Shape::Circle(MIDDLE, 12), WHITE);
}

void PaintGift(SpritePainter& p) {
    const Shape body = Shape::Box({20, 46}, {80, 86}, 5);
    const Shape lid = Shape::Box({14, 32}, {86, 48}, 5);
    const Shape ribbon = Shape::Box({45, 32}, {55, 86});
    const Shape bow = Shape::Ellipse({38, 24}, {12, 8}).Rotated({38, 24}, 25) |
                      Shape::Ellipse({62, 24}, {12, 8}).Rotated({62, 24}, -25);
    // Cutting out a ribbon grown by 2 leaves a thin gap on either side of the real one, from x 43
    // to 45 and from 55 to 57. Without it the ribbon would merge with the white box.
    p.Fill((body | lid) - ribbon.Grown(2), WHITE);
    p.Fill(ribbon | bow, Color{1, 1, 1, 0.85f});
}

void PaintWheel(SpritePainter& p) {
    Shape wheel = Shape::Arc(MIDDLE, 33, 0, 360, 8) | Shape::Circle(MIDDLE, 8);
    // Each stroke crosses the whole wheel, so four of them give eight spokes: stroke 1 runs from
    // 45 to 225 degrees.
    for (int spoke = 0; spoke < 4; ++spoke) {
        const float angle = spoke * 45.0f;
        wheel = wheel | Shape::Capsule(OnCircle(MIDDLE, 33, angle), OnCircle(MIDDLE, 33, angle + 180), 5);
    }
    p.Fill(wheel, WHITE);
    // The marker points down at the rim, whose centre line has its top at y 17.
    p.Fill(Shape::Polygon({{42, 4}, {58, 4}, {50, 18}}).Grown(2), WHITE);
}

void PaintCalendar(SpritePainter& p) {
    const Shape page = Shape::Box({16, 24}, {84, 86}, 8);
    // The second box has square corners and covers the band's lower half, so only the top corners
    // stay rounded.
    const Shape band = Shape::Box({16, 24}, {84, 40}, 8) | Shape::Box({16, 32}, {84, 40});
    // An empty box gives the union a starting value. It lies at the origin, outside the panel it
    // is combined with, so it leaves no mark.
    Shape days = Shape::Box({0, 0}, {0, 0});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cell centres are 19 apart across and 12 down; row 2, column 1 lies at (50, 76).
            const Vec2 at{31.0f + column * 19.0f, 52.0f + row * 12.0f};
            days = days | Shape::Box(at - Vec2{5, 3.5f}, at + Vec2{5, 3.5f}, 1.5f);
        }
    }
    // The days are first taken out of the inner panel, and what is left is cut from the page. The
    // result is a hollow panel with nine solid cells standing in it.
    p.Fill(page - (Shape::Box({23, 44}, {77, 80}, 3) - days), WHITE);
    p.Fill(band, WHITE);
    p.Fill(Shape::Capsule({34, 14}, {34, 30}, 7) | Shape::Capsule({66, 14}, {66, 30}, 7), WHITE);
}

void PaintSpeaker(SpritePainter& p) {
    const Shape cone = Shape::Polygon({{14, 38}, {30, 38}, {50, 20}, {50, 80}, {30, 62}, {14, 62}}).Grown(3);
    p.Fill(cone | Shape::Arc({50, 50}, 16, -50, 50, 7) | Shape::Arc({50, 50}, 30, -50, 50, 7), WHITE);
}

void PaintMusic(SpritePainter& p) {
    const Shape heads = Shape::Ellipse({30, 74}, {12, 9}).Rotated({30, 74}, -20) |
                        Shape::Ellipse({72, 64}, {12, 9}).Rotated({72, 64}, -20);
    const Shape stems = Shape::Box({37, 22}, {44, 74}) | Shape::Box({79, 14}, {86, 64});
    // The beam slopes up to the right and overlaps the tops of both stems, joining the two notes.
    const Shape beam = Shape::Polygon({{37, 22}, {86, 12}, {86, 26}, {37, 36}});
    p.Fill(heads | stems | beam, WHITE);
}

void PaintVibration(SpritePainter& p) {
    const Shape phone = Shape::Box({34, 16}, {66, 84}, 7) - Shape::Box({39, 24}, {61, 72}, 2);
    const Shape waves = Shape::Capsule({22, 34}, {22, 66}, 6) | Shape::Capsule({10, 40}, {10, 60}, 6) |
                        Shape::Capsule({78, 34}, {78, 66}, 6) | Shape::Capsule({90, 40}, {90, 60}, 6);
    p.Fill(phone | waves | Shape::Circle({50, 78}, 3), WHITE);
}

void PaintHome(SpritePainter& p) {
    const Shape roof = Shape::Polygon({{50, 12}, {90, 48}, {80, 54}, {50, 27}, {20, 54}, {10, 48}}).Grown(2);
    // The house's peak at y 25 reaches above the roof's inner edge at 27, so the two overlap
    // instead of leaving a seam.
    const Shape house = Shape::Polygon({{24, 48}, {50, 25}, {76, 48}, {76, 86}, {24, 86}}).Grown(1);
    p.Fill(roof | (house - Shape::Box({42, 60}, {58, 87}, 3)), WHITE);
}

void PaintRetry(SpritePainter& p) {
    // The head is placed around a point ten degrees before the arc's start at -60. It covers that
    // end and stands in the opening that runs from 220 round to 300 degrees.
    const Vec2 tip = OnCircle(MIDDLE, 30, -70);
    const Shape head = Shape::Polygon({tip + Vec2{-4, -16}, tip + Vec2{18, 2}, tip + Vec2{-8, 12}}).Grown(2);
    p.Fill(Shape::Arc(MIDDLE, 30, -60, 220, 11) | head, WHITE);
}

void PaintPlay(SpritePainter& p) {
    p.Fill(Shape::Polygon({{30, 18}, {82, 50}, {30, 82}}).Grown(5), WHITE);
}

void PaintGlobe(SpritePainter& p) {
    const Shape ring = Shape::Arc(MIDDLE, 36, 0, 360, 7);
    // Subtracting an ellipse 6 smaller in both radii leaves an outline instead of a filled oval.
    const Shape meridian = Shape::Ellipse(MIDDLE, {17, 36}) - Shape::Ellipse(MIDDLE, {11, 30});
    const Shape lines = Shape::Box({14, 47}, {86, 53}) | Shape::Box({47, 14}, {53, 86}) |
                        Shape::Box({20, 30}, {80, 34}) | Shape::Box({20, 66}, {80, 70});
    // Only the inner lines are clipped to the circle; clipping the ring too would shave off its
    // outer half.
    p.Fill(ring | ((meridian | lines) & Shape::Circle(MIDDLE, 36)), WHITE);
}

void PaintSlash(SpritePainter& p) {
    p.Fill(Shape::Capsule({16, 16}, {84, 84}, 12), WHITE);
}

void PaintTrophy(SpritePainter& p) {
    const Shape cup = Shape::Polygon({{22, 14}, {78, 14}, {74, 40}, {60, 56}, {40, 56}, {26, 40}}).Grown(3);
    // The left handle takes the arc from 90 to 270 degrees and the right one from -90 to 90, so
    // both bulge outwards from the cup.
    const Shape handles = Shape::Arc({22, 30}, 12, 90, 270, 6) | Shape::Arc({78, 30}, 12, -90, 90, 6);
    const Shape foot = Shape::Box({44, 54}, {56, 72}) | Shape::Box({30, 72}, {70, 86}, 4);
    p.Fill(cup | handles | foot, WHITE);
}

}  // namespace

std::vector<SpriteArt> InterfaceIconArt() {
    return {
        {Sprites::ICON_GEAR, ICON_SIZE, PaintGear},         {Sprites::ICON_GIFT, ICON_SIZE, PaintGift},
        {Sprites::ICON_WHEEL, ICON_SIZE, PaintWheel},       {Sprites::ICON_CALENDAR, ICON_SIZE, PaintCalendar},
        {Sprites::ICON_SPEAKER, ICON_SIZE, PaintSpeaker},   {Sprites::ICON_MUSIC, ICON_SIZE, PaintMusic},
        {Sprites::ICON_VIBRATION, ICON_SIZE, PaintVibration}, {Sprites::ICON_HOME, ICON_SIZE, PaintHome},
        {Sprites::ICON_RETRY, ICON_SIZE, PaintRetry},       {Sprites::ICON_PLAY, ICON_SIZE, PaintPlay},
        {Sprites::ICON_GLOBE, ICON_SIZE, PaintGlobe},       {Sprites::ICON_SLASH, ICON_SIZE, PaintSlash},
        {Sprites::ICON_TROPHY, ICON_SIZE, PaintTrophy},
    };
}
