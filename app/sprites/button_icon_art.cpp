/*
 * Builds the button icons from simple shapes that are joined, cut and filled in white with a
 * shared edge value. Each painter works in coordinates of roughly 0 to 100 with y growing
 * downwards, independent of the 96 by 96 size in the table. ButtonIconArt pairs every sprite name
 * with its painter, so a new icon needs both a function and a row there.
 */
#include <cmath>

#include "app/game_sprites.h"
#include "app/sprites/palette.h"
#include "app/sprites/sprite_art.h"

namespace {

using Palette::WHITE;

constexpr float EDGE = 1.5f;
constexpr float RADIANS = 3.14159265f / 180.0f;

// As y grows downwards, 0 degrees is right, 90 is the bottom and rising angles run clockwise.
Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    return centre + Vec2{std::cos(degrees * RADIANS), std::sin(degrees * RADIANS)} * radius;
}

// A triangle head at the end of an arc drawn with rising angles, pointing the way the arc runs.
Shape ArrowHead(Vec2 centre, float radius, float degrees, float size) {
    // For the retry icon (centre 50,53, radius 28, 265 degrees, size 15) the arc ends near (47.6,
    // 25.1) and the tip lies near (62.5, 23.8). The base is 30 wide and set back by 3, so it
    // overlaps the arc's end.
    const Vec2 end = OnCircle(centre, radius, degrees);
    const Vec2 along{-std::sin(degrees * RADIANS), std::cos(degrees * RADIANS)};
    const Vec2 out{std::cos(degrees * RADIANS), std::sin(degrees * RADIANS)};
    return Shape::Polygon({end + along * size, end + out * size - along * (size * 0.2f),
                           end - out * size - along * (size * 0.2f)})
        .Grown(1.5f);
}

void PaintHome(SpritePainter& p) {
    const Shape roof = Shape::Polygon({{50, 14}, {88, 48}, {12, 48}}).Grown(3);
    const Shape body = Shape::Box({24, 42}, {76, 86}, 6);
    const Shape chimney = Shape::Box({66, 20}, {77, 40}, 2);
    // The door reaches y 90, past the body's bottom at 86, so the cut opens downwards and leaves
    // no sill.
    const Shape door = Shape::Box({42, 60}, {58, 90}, 5);
    p.Fill((roof | body | chimney) - door, WHITE, EDGE);
}

void PaintRetry(SpritePainter& p) {
    constexpr Vec2 CENTRE{50, 53};
    constexpr float RADIUS = 28;
    p.Fill(Shape::Arc(CENTRE, RADIUS, -10, 265, 12) | ArrowHead(CENTRE, RADIUS, 265, 15), WHITE, EDGE);
}

// An arrow that turns back on itself: the last step undone.
void PaintRewind(SpritePainter& p) {
    // The half circle ends at y 34 and 76 (55 minus and plus 21), exactly where the two straight
    // strokes run, so the three parts form one line.
    const Shape bend = Shape::Arc({56, 55}, 21, -90, 90, 12);
    const Shape top = Shape::Capsule({56, 34}, {34, 34}, 12);
    const Shape bottom = Shape::Capsule({56, 76}, {36, 76}, 12);
    const Shape head = Shape::Polygon({{12, 34}, {36, 16}, {36, 52}}).Grown(2);
    p.Fill(bend | top | bottom | head, WHITE, EDGE);
}

void PaintHint(SpritePainter& p) {
    const Shape bulb = Shape::Circle({50, 40}, 26);
    const Shape neck = Shape::Polygon({{33, 52}, {67, 52}, {61, 70}, {39, 70}}).Grown(1);
    const Shape base = Shape::Capsule({40, 77}, {60, 77}, 9) | Shape::Capsule({43, 88}, {57, 88}, 8);
    const Shape shine = Shape::Arc({50, 40}, 16, 200, 250, 5);
    p.Fill((bulb | neck | base) - shine, WHITE, EDGE);
}

void PaintSkip(SpritePainter& p) {
    const Shape first = Shape::Polygon({{14, 24}, {46, 50}, {14, 76}}).Grown(3);
    const Shape second = Shape::Polygon({{44, 24}, {76, 50}, {44, 76}}).Grown(3);
    const Shape bar = Shape::Box({78, 21}, {89, 79}, 4);
    p.Fill(first | second | bar, WHITE, EDGE);
}

// A block cut in two along a slanted line.
void PaintCut(SpritePainter& p) {
    const Shape block = Shape::Box({16, 16}, {84, 84}, 12);
    // The gap runs past the block on both sides, so it separates the two halves completely.
    const Shape gap = Shape::Capsule({4, 78}, {96, 22}, 9);
    p.Fill(block - gap, WHITE, EDGE);
}

}  // namespace

std::vector<SpriteArt> ButtonIconArt() {
    return {
        {Sprites::ICON_HOME, {96, 96}, PaintHome},     {Sprites::ICON_RETRY, {96, 96}, PaintRetry},
        {Sprites::ICON_REWIND, {96, 96}, PaintRewind}, {Sprites::ICON_HINT, {96, 96}, PaintHint},
        {Sprites::ICON_SKIP, {96, 96}, PaintSkip},     {Sprites::ICON_CUT, {96, 96}, PaintCut},
    };
}
