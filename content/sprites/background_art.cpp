#include <cmath>

#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using Palette::WHITE;

// A portrait canvas 100 units wide and 200 tall, near white so that the mode's tint shows through; the
// shapes only darken it a little, so that the blocks in front keep all the contrast.
constexpr PixelSize SIZE{180, 360};
constexpr float HEIGHT = 200.0f;
constexpr Color BOTTOM = Color::FromBytes(0xEC, 0xEE, 0xF2);

Color Shade(float alpha) {
    return {0.6f, 0.61f, 0.64f, alpha};
}

// White above, a touch darker towards the bottom, as if lit from above.
void PaintSky(SpritePainter& p) {
    const Shape canvas = Shape::Box({-1, -1}, {101, HEIGHT + 1});
    p.Fill(canvas, Paint::Vertical(WHITE, BOTTOM, 40, HEIGHT));
}

void PaintBubbles(SpritePainter& p) {
    PaintSky(p);
    struct Bubble {
        Vec2 centre;
        float radius;
        float alpha;
    };
    constexpr Bubble BUBBLES[] = {
        {{12, 30}, 26, 0.05f},  {{82, 62}, 34, 0.045f}, {{30, 104}, 18, 0.055f}, {{76, 136}, 22, 0.045f},
        {{18, 168}, 30, 0.04f}, {{58, 190}, 16, 0.05f}, {{92, 8}, 12, 0.05f},    {{50, 64}, 8, 0.06f},
    };
    for (const Bubble& bubble : BUBBLES) {
        const Shape disc = Shape::Circle(bubble.centre, bubble.radius);
        p.Fill(disc, Shade(bubble.alpha), 6.0f);
        p.Fill(disc.Outline(2.0f), Shade(bubble.alpha * 0.6f), 3.0f);
        p.Fill(
            Shape::Circle(bubble.centre - Vec2{bubble.radius, bubble.radius} * 0.35f, bubble.radius * 0.3f),
            Color{1, 1, 1, 0.5f}, 8.0f);
    }
}

void PaintHills(SpritePainter& p) {
    PaintSky(p);
    p.Fill(Shape::Circle({78, 34}, 14), Shade(0.05f), 10.0f);
    for (Vec2 cloud : {Vec2{24, 52}, Vec2{70, 86}}) {
        const Shape puff = Shape::Circle(cloud, 9) | Shape::Circle(cloud + Vec2{10, 3}, 7) |
                           Shape::Circle(cloud + Vec2{-10, 3}, 6) |
                           Shape::Box(cloud + Vec2{-14, 2}, cloud + Vec2{16, 10}, 4);
        p.Fill(puff, Shade(0.05f), 5.0f);
    }
    p.Fill(Shape::Circle({10, 250}, 110), Shade(0.045f), 4.0f);
    p.Fill(Shape::Circle({96, 262}, 104), Shade(0.05f), 4.0f);
    p.Fill(Shape::Circle({44, 290}, 116), Shade(0.06f), 4.0f);
}

// Broad diagonal bands, soft at their edges.
void PaintStripes(SpritePainter& p) {
    PaintSky(p);
    constexpr float PERIOD = 44.0f;
    const Shape bands(
        [](Vec2 point) {
            const float along = std::fmod(point.x * 0.6f + point.y + 400.0f, PERIOD);
            return (std::abs(along - PERIOD * 0.5f) - PERIOD * 0.22f) / 1.17f;
        },
        {{0, 0}, {100, HEIGHT}});
    p.Fill(bands, Shade(0.06f), 8.0f);
    p.Fill(Shape::Circle({20, 24}, 40), Color{1, 1, 1, 0.6f}, 30.0f);
}

// Light falling from the top over scattered outlines of the game's shapes: a menu backdrop that takes the
// mode's colour and stays quiet behind the cards.
void PaintMenu(SpritePainter& p) {
    const Shape canvas = Shape::Box({-1, -1}, {101, HEIGHT + 1});
    p.Fill(canvas, Paint::Vertical(WHITE, Color::FromBytes(0xC4, 0xC8, 0xD2), 0, HEIGHT));
    p.Glow({50, 20}, 90, Color{1, 1, 1, 0.55f});
    const Color line{1, 1, 1, 0.22f};
    p.Fill(Shape::Box({8, 30}, {26, 48}, 4).Rotated({17, 39}, 20).Outline(2.5f), line, 1.0f);
    p.Fill(Shape::Circle({84, 58}, 10).Outline(2.5f), line, 1.0f);
    p.Fill(Shape::RegularPolygon({20, 112}, 11, 3, -90).Outline(2.5f), line, 1.0f);
    p.Fill(Shape::Star({80, 130}, 10, 0.5f, 5).Outline(2.5f), line, 1.0f);
    p.Fill(Shape::Box({66, 170}, {84, 188}, 4).Rotated({75, 179}, -15).Outline(2.5f), line, 1.0f);
    p.Fill(Shape::Circle({14, 176}, 8).Outline(2.5f), line, 1.0f);
    p.Fill(Shape::Circle({52, 88}, 5).Outline(2.0f), line, 1.0f);
}

}  // namespace

std::vector<SpriteArt> BackgroundArt() {
    return {
        {Sprites::BACKGROUND_BUBBLES, SIZE, PaintBubbles},
        {Sprites::BACKGROUND_HILLS, SIZE, PaintHills},
        {Sprites::BACKGROUND_STRIPES, SIZE, PaintStripes},
        {Sprites::MENU_BACKGROUND, SIZE, PaintMenu},
    };
}
