/*
 * Builds the ten digit glyphs from thick strokes and hands them out as a list of sprites. A
 * digit's value picks its shape in Glyph, and PaintDigit lays a shadow under that shape before
 * filling and outlining it. The 64 by 80 pixel size has the canvas's 100 to 125 ratio, so glyphs
 * aren't stretched.
 */
#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

// Bold rounded strokes on a canvas 100 units wide and 125 tall.
constexpr float STROKE = 17.0f;

Shape Line(Vec2 from, Vec2 to) {
    return Shape::Capsule(from, to, STROKE);
}

Shape Curve(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    return Shape::Arc(centre, radius, fromDegrees, toDegrees, STROKE);
}

Shape Six() {
    // The tail's arc starts at 180 degrees, x = 88 - 61 = 27, which is also the ring's left edge
    // (50 - 23), so the two strokes merge.
    return Shape::Circle({50, 82}, 23).Outline(STROKE) | Curve({88, 82}, 61, 180, 248);
}

Shape Glyph(int digit) {
    switch (digit) {
        case 0:
            return Shape::Ellipse({50, 62}, {27, 44}).Outline(STROKE);
        case 1:
            return Line({52, 18}, {52, 106}) | Line({52, 18}, {34, 32});
        case 2:
            // 400 is 40 degrees plus a full turn, which keeps the sweep rising. The curve ends at
            // 50 + 24 cos 40 = 68.4 and 42 + 24 sin 40 = 57.4, where the diagonal begins.
            return Curve({50, 42}, 24, 195, 400) | Line({68.4f, 57.4f}, {28, 106}) |
                   Line({28, 106}, {74, 106});
        case 3:
            return Curve({49, 39}, 21, 200, 450) | Curve({49, 82}, 23, 270, 520);
        case 4:
            return Line({62, 18}, {62, 106}) | Line({62, 18}, {22, 80}) | Line({22, 80}, {78, 80});
        case 5:
            return Line({72, 18}, {33, 18}) | Line({33, 18}, {31, 60}) | Curve({50, 80}, 25, 222, 510);
        case 6:
            return Six();
        case 7:
            return Line({24, 18}, {76, 18}) | Line({76, 18}, {40, 106});
        case 8:
            return Shape::Circle({50, 39}, 20).Outline(STROKE) | Shape::Circle({50, 83}, 23).Outline(STROKE);
        default:
            return Six().Rotated({50, 62}, 180);
    }
}

void PaintDigit(SpritePainter& p, int digit) {
    const Shape glyph = Glyph(digit);
    p.Shadow(glyph.Grown(5), {0, 3}, 3, Palette::SHADOW);
    p.FillOutlined(glyph, Palette::WHITE, 5, Palette::INK);
}

}  // namespace

std::vector<SpriteArt> DigitArt() {
    std::vector<SpriteArt> art;
    for (size_t digit = 0; digit < Sprites::DIGITS.size(); ++digit) {
        // The painter runs after the loop has moved on, so it must capture digit by value.
        art.push_back({Sprites::DIGITS[digit], {64, 80}, [digit](SpritePainter& p) {
                           PaintDigit(p, static_cast<int>(digit));
                       }});
    }
    return art;
}
