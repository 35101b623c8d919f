/*
 * Draws the pointing hands and the characters, and lists them with their sizes and painters.
 * Painters work from back to front on a canvas about 100 units across, so later shapes hide the
 * joints of earlier ones. Parts that should share a single outline are joined into one shape
 * before being painted, and details follow on top. The three hands come from one painter that
 * differs only in fingertip height and turn.
 */
#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using namespace Palette;

// A white cartoon glove pointing up, or turned to point down; `fingerTop` lowers the fingertip when the
// finger presses.
void PaintHand(SpritePainter& p, float fingerTop, float turn = 0.0f) {
    // Every part goes through this same turn about the canvas centre, so the parts stay aligned.
    // At 180 degrees a fingertip at (44, 13) lands at (56, 87).
    const auto turned = [turn](const Shape& shape) { return shape.Rotated({50, 50}, turn); };
    const Shape palm = Shape::Box({34, 46}, {80, 86}, 16);
    const Shape finger = Shape::Capsule({44, fingerTop}, {44, 60}, 16);
    const Shape knuckles =
        Shape::Circle({57, 51}, 9) | Shape::Circle({68, 54}, 8.5f) | Shape::Circle({77, 61}, 7.5f);
    const Shape thumb = Shape::Capsule({38, 72}, {24, 58}, 15);
    const Shape glove = turned(palm | finger | knuckles | thumb);
    PaintIcon(p, glove, Shaded(glove, WHITE, LIGHT_GREY));
    p.Fill(turned(Shape::Capsule({62, 57}, {62, 63}, 2.5f) | Shape::Capsule({72, 61}, {72, 67}, 2.5f) |
                  Shape::Capsule({35, 70}, {43, 77}, 2.5f)),
           DARK_GREY);
    // The highlight is placed relative to fingerTop, so it follows the finger when it is lowered
    // from 13 to 24.
    p.Fill(turned(Shape::Capsule({40, fingerTop + 3}, {40, fingerTop + 13}, 4)), GLOSS);
    // The cuff starts at 83 and the palm ends at 86. Painting it last hides the palm's lower edge.
    p.FillOutlined(turned(Shape::Box({34, 83}, {80, 93}, 4)), LIGHT_GREY, 2.5f, INK);
}

void PaintMonster(SpritePainter& p) {
    const Shape horns = Shape::Polygon({{22, 30}, {30, 8}, {40, 24}}).Grown(2) |
                        Shape::Polygon({{60, 24}, {70, 8}, {78, 30}}).Grown(2);
    const Shape feet = Shape::Ellipse({34, 90}, {11, 6}) | Shape::Ellipse({66, 90}, {11, 6});
    const Shape body = Shape::Circle({50, 54}, 37);
    // The horns go first so that the body covers their bases.
    PaintIcon(p, horns, CREAM);
    PaintIcon(p, feet | body, Shaded(body, GREEN_LIGHT, GREEN_DARK));
    p.Fill(feet, GREEN_DARK);
    // The belly's lowest point is y = 90, one unit inside the body's 91. The intersection keeps it
    // within the body if either shape is changed.
    p.Fill(body & Shape::Ellipse({50, 74}, {24, 16}), Color::FromBytes(0xC8, 0xF2, 0x9A));
    for (float x : {36.0f, 64.0f}) {
        p.FillOutlined(Shape::Circle({x, 46}, 11), WHITE, 2.5f, INK);
        // Both pupils take the same offset from their eye's centre, so the eyes look the same way.
        p.Fill(Shape::Circle({x + 2, 48}, 5.5f), INK);
        p.Fill(Shape::Circle({x + 4, 45}, 2), WHITE);
    }
    // The box begins at the circle's centre height, which leaves only the lower half: a grin with
    // a flat top at y = 62, from which the teeth hang.
    const Shape mouth = Shape::Circle({50, 62}, 14) & Shape::Box({30, 62}, {70, 80});
    p.FillOutlined(mouth, RED_DARK, 2.5f, INK);
    p.Fill(Shape::Polygon({{42, 62}, {48, 62}, {45, 68}}), WHITE);
    p.Fill(Shape::Polygon({{53, 62}, {59, 62}, {56, 68}}), WHITE);
    p.Fill(Shape::Ellipse({30, 32}, {7, 4}).Rotated({30, 32}, -40), GLOSS);
}

void PaintStickman(SpritePainter& p) {
    const Shape limbs = Shape::Capsule({50, 34}, {50, 66}, 6) | Shape::Capsule({50, 66}, {36, 92}, 6) |
                        Shape::Capsule({50, 66}, {64, 92}, 6) | Shape::Capsule({50, 44}, {28, 26}, 6) |
                        Shape::Capsule({50, 44}, {72, 26}, 6);
    const Shape head = Shape::Circle({50, 21}, 13);
    // One shadow for the joined figure, laid before any part, so the head's shadow can't darken
    // the limbs.
    p.Shadow(limbs | head, {0, 2.5f}, 3, SHADOW);
    p.Fill(limbs, INK);
    p.FillOutlined(head, WHITE, 5, INK);
    p.Fill(Shape::Circle({45.5f, 20}, 2) | Shape::Circle({54.5f, 20}, 2), INK);
    p.Fill(Shape::Circle({50, 26}, 3.5f), INK);
}

void PaintGhost(SpritePainter& p) {
    Shape body = Shape::Circle({50, 42}, 32) | Shape::Box({18, 42}, {82, 82});
    for (float x : {26.0f, 42.0f, 58.0f, 74.0f}) {
        // The scallops are 16 apart with a radius of 8.2, just over half the spacing, so
        // neighbours overlap without a slit and the outer two line up with the body's sides.
        body = body | Shape::Circle({x, 82}, 8.2f);
    }
    body = body.Grown(0.5f);
    PaintIcon(p, body, Shaded(body, WHITE, Color::FromBytes(0xDD, 0xD8, 0xF5)));
    p.Fill(Shape::Ellipse({39, 44}, {5, 8}) | Shape::Ellipse({61, 44}, {5, 8}), INK);
    p.Fill(Shape::Circle({40.5f, 40}, 2) | Shape::Circle({62.5f, 40}, 2), WHITE);
    p.Fill(Shape::Ellipse({50, 62}, {5, 6}), INK);
    p.Fill(Shape::Ellipse({29, 56}, {6, 3.5f}) | Shape::Ellipse({71, 56}, {6, 3.5f}),
           Color{0.95f, 0.45f, 0.6f, 0.5f});
}

}  // namespace

std::vector<SpriteArt> FigureArt() {
    // The hands need lambdas because PaintHand takes extra arguments; a default argument doesn't
    // make it callable with the painter alone.
    return {
        {Sprites::HAND_POINTER, {128, 128}, [](SpritePainter& p) { PaintHand(p, 13); }},
        {Sprites::HAND_POINTER_PRESSED, {128, 128}, [](SpritePainter& p) { PaintHand(p, 24); }},
        {Sprites::HAND_POINTER_DOWN, {128, 128}, [](SpritePainter& p) { PaintHand(p, 13, 180.0f); }},
        {Sprites::CREATURE_MONSTER, {128, 128}, PaintMonster},
        {Sprites::CREATURE_STICKMAN, {128, 128}, PaintStickman},
        {Sprites::GHOST, {128, 128}, PaintGhost},
    };
}
