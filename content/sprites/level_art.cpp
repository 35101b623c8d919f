/*
 * Draws the pieces used around a level, such as the crate, the lock and the round button, and
 * lists them with their sizes. Most are layered from back to front, with highlights last. The
 * hazard stripes instead come from a distance function, whose period must fit the canvas for the
 * picture to repeat.
 */
#include <cmath>
#include <numbers>

#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using namespace Palette;

void PaintStarBox(SpritePainter& p) {
    const Shape crate = Shape::Box({8, 8}, {92, 92}, 8);
    PaintIcon(p, crate, Shaded(crate, WOOD_LIGHT, WOOD));
    const Shape inner = Shape::Box({19, 19}, {81, 81}, 3);
    // The frame is the crate minus its inner panel, but its shading is built from the whole crate,
    // not from the cut-out.
    p.Fill(crate - inner, Shaded(crate, WOOD, WOOD_DARK));
    p.Stroke(inner, 2.5f, INK);
    for (float y : {40.0f, 60.0f}) {
        p.Fill(inner & Shape::Box({0, y - 1.2f}, {100, y + 1.2f}), WOOD_DARK);
    }
    for (Vec2 nail : {Vec2{14, 14}, Vec2{86, 14}, Vec2{14, 86}, Vec2{86, 86}}) {
        p.Fill(Shape::Circle(nail, 2.5f), WOOD_DARK);
    }
    const Shape star = Shape::Star({50, 51}, 22, 0.5f, 5).Grown(3);
    p.FillOutlined(star, Shaded(star, GOLD_LIGHT, GOLD_DARK), 3, INK);
}

void PaintZoneArrow(SpritePainter& p) {
    const Shape chevron = Shape::Capsule({20, 34}, {50, 64}, 18) | Shape::Capsule({50, 64}, {80, 34}, 18);
    // The wider grey chevron goes first, leaving a 3 unit border around the white one.
    p.Fill(chevron.Grown(3), GREY);
    p.Fill(chevron, WHITE);
}

// Diagonal bands repeating every half tile, so the picture tiles both ways.
void PaintHazardStripes(SpritePainter& p) {
    // Must divide 100 exactly: the bands then match at opposite edges.
    constexpr float PERIOD = 50.0f;
    const Shape stripes(
        [](Vec2 point) {
            const float along = std::fmod(point.x + point.y, PERIOD);
            // Negative inside a band. A sum of 25 gives -12.5 / 1.41 = -8.8, inside; 0 gives +8.8,
            // outside. The division is needed because x + y grows by the square root of 2 per unit
            // travelled across the bands.
            return (std::abs(along - PERIOD * 0.5f) - PERIOD * 0.25f) / std::numbers::sqrt2_v<float>;
        },
        {{0, 0}, {100, 100}});
    // Reaches one unit past the canvas so that edge pixels are fully covered.
    p.Fill(Shape::Box({-1, -1}, {101, 101}), DARK_GREY);
    p.Fill(stripes, WHITE);
}

void PaintLock(SpritePainter& p) {
    const Shape shackle = Shape::Arc({50, 40}, 20, 180, 360, 10) | Shape::Capsule({30, 40}, {30, 50}, 10) |
                          Shape::Capsule({70, 40}, {70, 50}, 10);
    PaintIcon(p, shackle, Shaded(shackle, SILVER_LIGHT, SILVER_DARK));
    const Shape body = Shape::Box({18, 46}, {82, 92}, 10);
    // Painted after the shackle, whose legs run to 50, so the body's top at 46 hides their ends.
    PaintIcon(p, body, Shaded(body, GOLD_LIGHT, GOLD_DARK));
    p.Fill(Shape::Circle({50, 64}, 7) | Shape::Polygon({{46, 66}, {54, 66}, {56, 80}, {44, 80}}).Grown(1),
           INK);
    p.Fill(Shape::Capsule({26, 54}, {26, 80}, 4), GLOSS);
}

void PaintRoundButton(SpritePainter& p) {
    const Shape face = Shape::Circle({50, 47}, 42);
    p.Shadow(face, {0, 5}, 4, SHADOW);
    // The same disc 5 units lower shows below the face as the button's thick edge, so it must be
    // painted first.
    p.Fill(face.Moved({0, 5}), GREY);
    p.Fill(face, Shaded(face, WHITE, LIGHT_GREY));
    p.Fill(Shape::Arc({50, 47}, 34, 200, 250, 5), WHITE);
}

}  // namespace

std::vector<SpriteArt> LevelArt() {
    return {
        {Sprites::STAR_BOX, {128, 128}, PaintStarBox},
        {Sprites::GOAL_ZONE_ARROW, {96, 96}, PaintZoneArrow},
        {Sprites::HAZARD_STRIPES, {64, 64}, PaintHazardStripes},
        {Sprites::LOCK, {128, 128}, PaintLock},
        {Sprites::BUTTON_ROUND, {128, 128}, PaintRoundButton},
    };
}
