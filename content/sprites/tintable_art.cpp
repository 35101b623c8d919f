/*
 * Paints neutral shapes whose final colour comes from a tint, and lists them in TintableArt. Light
 * areas take the tint almost unchanged and grey ones come out darker, so depth is painted in greys
 * rather than in ink. The canvas is 100 units wide at any pixel size and its height follows the
 * aspect ratio: a 64 by 16 sprite is 25 units high with its middle at 12.5, and a 256 by 32 one is
 * 12.5 high.
 */
#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using Palette::WHITE;

// The circles are joined before filling, so the overlaps leave no seams and one gradient spans the
// whole cloud.
void PaintSmoke(SpritePainter& p) {
    const Shape cloud = Shape::Circle({34, 60}, 22) | Shape::Circle({56, 44}, 27) |
                        Shape::Circle({72, 62}, 19) | Shape::Circle({50, 68}, 22) |
                        Shape::Circle({22, 70}, 12);
    p.Fill(cloud, Shaded(cloud, WHITE, Palette::LIGHT_GREY), 4.0f);
    p.Fill(Shape::Circle({50, 40}, 14) | Shape::Circle({34, 54}, 10), Palette::GLOSS, 10.0f);
}

// Even along its length so it tiles, with one brighter dash per tile so the scrolling shows.
void PaintLine(SpritePainter& p) {
    // The box runs 10 units past both sides, which keeps its softened ends off the canvas;
    // otherwise each tile would fade at its joins. Its height, 6 to 19, is centred on 12.5.
    p.Fill(Shape::Box({-10, 6}, {110, 19}), Color{1, 1, 1, 0.75f}, 4.0f);
    p.Fill(Shape::Capsule({22, 12.5f}, {72, 12.5f}, 5), WHITE, 2.0f);
}

// Bands of falling strength one over another: a soft falloff with a bright middle.
void PaintLineGlow(SpritePainter& p) {
    // Each band is centred on y 50 and narrower than the one before, 80, then 48, then 24 units,
    // so the layers add up towards the middle.
    p.Fill(Shape::Box({-10, 10}, {110, 90}), Color{1, 1, 1, 0.25f}, 9.0f);
    p.Fill(Shape::Box({-10, 26}, {110, 74}), Color{1, 1, 1, 0.45f}, 8.0f);
    p.Fill(Shape::Box({-10, 38}, {110, 62}), WHITE, 5.0f);
}

// A thin lens: where two large circles overlap.
void PaintTrace(SpritePainter& p) {
    constexpr float HALF_LENGTH = 48.0f;
    constexpr float HALF_THICKNESS = 4.5f;
    // The radius of a circle whose arc rises 4.5 over a half chord of 48: (2304 + 20.25) / 9 =
    // 258.25. The circles below then overlap from y 1.75 to 10.75 and meet in points at x 2 and
    // 98.
    constexpr float RADIUS =
        (HALF_LENGTH * HALF_LENGTH + HALF_THICKNESS * HALF_THICKNESS) / (2 * HALF_THICKNESS);
    constexpr float MIDDLE = 6.25f;
    const Shape lens = Shape::Circle({50, MIDDLE + RADIUS - HALF_THICKNESS}, RADIUS) &
                       Shape::Circle({50, MIDDLE - RADIUS + HALF_THICKNESS}, RADIUS);
    p.Fill(lens, WHITE, 1.5f);
}

// The grown grey copy lies under the face and shows as a rim of 2.5 units, which a tint turns into
// a darker edge.
void PaintArrowShape(SpritePainter& p, const Shape& arrow) {
    p.Shadow(arrow, {0, 3}, 3, Palette::SHADOW);
    p.Fill(arrow.Grown(2.5f), Palette::GREY);
    p.Fill(arrow, Shaded(arrow, WHITE, Palette::LIGHT_GREY));
}

void PaintArrow(SpritePainter& p) {
    PaintArrowShape(
        p, Shape::Polygon({{14, 41}, {52, 41}, {52, 24}, {86, 50}, {52, 76}, {52, 59}, {14, 59}}).Grown(4));
}

// The mirror image of PaintArrow: each x is 100 minus the other's, such as 52 becoming 48. A
// change to one outline has to be mirrored in the other.
void PaintArrowLeft(SpritePainter& p) {
    PaintArrowShape(
        p, Shape::Polygon({{86, 41}, {48, 41}, {48, 24}, {14, 50}, {48, 76}, {48, 59}, {86, 59}}).Grown(4));
}

// A house: a pointed roof over a body with a door cut out of it.
void PaintHome(SpritePainter& p) {
    const Shape roof = Shape::Polygon({{50, 12}, {92, 50}, {8, 50}}).Grown(3);
    const Shape body = Shape::Box({22, 44}, {78, 88}, 5);
    // The door is cut from the finished union and reaches y 92, past the body's bottom at 88, so
    // the doorway is open below and its lower rounded corners fall outside the house.
    const Shape house = (roof | body) - Shape::Box({42, 62}, {58, 92}, 4);
    p.Shadow(house, {0, 3}, 3, Palette::SHADOW);
    p.Fill(house, Shaded(house, WHITE, Palette::LIGHT_GREY));
}

void PaintPanel(SpritePainter& p) {
    const Shape face = Shape::Box({5, 4}, {95, 91}, 18);
    p.Shadow(face, {0, 3}, 4, Palette::SHADOW);
    // The same shape 4 units lower leaves a grey lip between y 91 and 95 once the white face
    // covers the rest.
    p.Fill(face.Moved({0, 4}), Palette::GREY);
    p.Fill(face, WHITE);
}

}  // namespace

std::vector<SpriteArt> TintableArt() {
    return {
        {Sprites::WHITE,
         {8, 8},
         [](SpritePainter& p) {
             // Overshoots the canvas by a unit on each side, so no smoothed edge falls inside and
             // every pixel is fully white.
             p.Fill(Shape::Box({-1, -1}, {101, 101}), WHITE);
         }},
        {Sprites::CIRCLE,
         {64, 64},
         [](SpritePainter& p) {
             p.Fill(Shape::Circle({50, 50}, 48), WHITE);
         }},
        {Sprites::RING,
         {64, 64},
         [](SpritePainter& p) {
             p.Fill(Shape::Circle({50, 50}, 42).Outline(11), WHITE);
         }},
        {Sprites::ROUNDED_BOX,
         {64, 64},
         [](SpritePainter& p) {
             p.Fill(Shape::Box({1, 1}, {99, 99}, 24), WHITE);
         }},
        {Sprites::SOFT_CIRCLE,
         {64, 64},
         [](SpritePainter& p) {
             p.Glow({50, 50}, 50, WHITE, 2.5f);
         }},
        {Sprites::SPARK,
         {64, 16},
         [](SpritePainter& p) {
             p.Fill(Shape::Ellipse({50, 12.5f}, {46, 7}), Color{1, 1, 1, 0.45f}, 5.0f);
             // The bright core is set 4 units right of the halo's middle, ending at x 94 close to
             // the halo's 96 but starting at 14 against 4, which gives the streak a head and a
             // tail.
             p.Fill(Shape::Ellipse({54, 12.5f}, {40, 3}), WHITE, 2.0f);
         }},
        {Sprites::SMOKE, {96, 96}, PaintSmoke},
        {Sprites::LINE, {64, 16}, PaintLine},
        {Sprites::LINE_GLOW, {32, 32}, PaintLineGlow},
        {Sprites::TRACE, {256, 32}, PaintTrace},
        {Sprites::POINTER_MARKER,
         {64, 64},
         [](SpritePainter& p) {
             p.Fill(Shape::Circle({50, 50}, 40).Outline(9), WHITE);
             p.Fill(Shape::Circle({50, 50}, 15), WHITE);
         }},
        {Sprites::ARROW, {96, 96}, PaintArrow},
        {Sprites::ARROW_LEFT, {96, 96}, PaintArrowLeft},
        {Sprites::HOME, {96, 96}, PaintHome},
        {Sprites::PANEL, {128, 128}, PaintPanel},
    };
}
