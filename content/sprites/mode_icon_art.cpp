#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using namespace Palette;

// A square, a disc and a triangle leaning on each other, the way the shapes of the mode pile up.
void PaintShapes(SpritePainter& p) {
    const Shape square = Shape::Box({10, 46}, {52, 88}, 5).Rotated({31, 67}, -10);
    const Shape disc = Shape::Circle({68, 66}, 22);
    const Shape triangle = Shape::RegularPolygon({44, 38}, 27, 3, -90);
    PaintIcon(p, square, Shaded(square, BLUE_LIGHT, BLUE_DARK));
    PaintIcon(p, disc, Shaded(disc, ORANGE_LIGHT, ORANGE_DARK));
    PaintIcon(p, triangle, Shaded(triangle, RED_LIGHT, RED_DARK));
    p.Fill(Shape::Capsule({36, 28}, {30, 40}, 3.5f), GLOSS);
    p.Fill(Shape::Capsule({58, 54}, {54, 62}, 3.5f), GLOSS);
}

// A stopwatch at ten past, with its crown on top.
void PaintStopwatch(SpritePainter& p) {
    const Shape crown = Shape::Box({43, 6}, {57, 18}, 3) | Shape::Capsule({50, 18}, {50, 24}, 6);
    PaintIcon(p, crown, Shaded(crown, SILVER_LIGHT, SILVER_DARK));
    const Shape rim = Shape::Circle({50, 58}, 36);
    PaintIcon(p, rim, Shaded(rim, PURPLE_LIGHT, PURPLE));
    const Shape face = Shape::Circle({50, 58}, 27);
    p.FillOutlined(face, Shaded(face, WHITE, LIGHT_GREY), 2.5f, INK);
    for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        p.Fill(Shape::Capsule({50, 36}, {50, 40}, 2.5f).Rotated({50, 58}, degrees), DARK_GREY);
    }
    p.Fill(Shape::Capsule({50, 58}, {50, 40}, 4.5f), INK);
    p.Fill(Shape::Capsule({50, 58}, {64, 64}, 4.5f), RED);
    p.Fill(Shape::Circle({50, 58}, 4), INK);
    p.Fill(Shape::Capsule({30, 44}, {36, 36}, 4), GLOSS);
}

// Four rounded tiles in a square: the grid of a level list, white for tinting.
void PaintLevels(SpritePainter& p) {
    for (Vec2 corner : {Vec2{14, 14}, Vec2{54, 14}, Vec2{14, 54}, Vec2{54, 54}}) {
        p.Fill(Shape::Box(corner, corner + Vec2{32, 32}, 8), WHITE);
    }
}

}  // namespace

std::vector<SpriteArt> ModeIconArt() {
    return {
        {Sprites::MODE_SHAPES, {128, 128}, PaintShapes},
        {Sprites::MODE_STOPWATCH, {128, 128}, PaintStopwatch},
        {Sprites::ICON_LEVELS, {96, 96}, PaintLevels},
    };
}
