/*
 * Draws the goal icons and pairs them with their sprite ids by position. The painters typically
 * outline a joined silhouette first, then recolour its parts and add details, so painting order
 * decides what appears in front. Intersections keep stripes and shading inside their parent shape,
 * while unions remove inner borders. Coordinates run to about 100 both ways, with y growing
 * downwards.
 */
#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using namespace Palette;

void House(SpritePainter& p) {
    const Shape walls = Shape::Box({22, 46}, {78, 88}, 4);
    const Shape roof = Shape::Polygon({{10, 52}, {50, 16}, {90, 52}}).Grown(3);
    const Shape chimney = Shape::Box({64, 18}, {76, 40}, 2);
    // The joined silhouette gives the house one outer outline; the fills below then recolour the
    // parts.
    PaintIcon(p, walls | roof | chimney, CREAM);
    // The chimney is coloured before the roof so that the roof hides its foot. At x = 76 the slope
    // is at y = 39.4, so the bottom edge at 40 falls beneath it.
    p.Fill(chimney, RED_DARK);
    p.Fill(walls, Shaded(walls, CREAM, Color::FromBytes(0xF3, 0xDC, 0xB0)));
    p.FillOutlined(roof, Shaded(roof, RED_LIGHT, RED), 2.5f, INK);
    p.FillOutlined(Shape::Box({42, 64}, {58, 88}, 5), WOOD, 2.5f, INK);
    p.FillOutlined(Shape::Box({27, 56}, {37, 66}, 2), BLUE_LIGHT, 2.5f, INK);
}

void Basket(SpritePainter& p) {
    const Shape bowl = Shape::Polygon({{12, 50}, {88, 50}, {77, 88}, {23, 88}}).Grown(2);
    const Shape handle = Shape::Arc({50, 50}, 30, 180, 360, 7);
    // Handle, fruit, bowl and rim are painted in that order, from back to front. The handle ends
    // at y = 50 and the fruit reaches down to 55, so the rim, from 46 to 56, covers both.
    PaintIcon(p, handle, WOOD_DARK);
    p.FillOutlined(Shape::Circle({40, 44}, 11), Shaded(Shape::Circle({40, 44}, 11), RED_LIGHT, RED), 2.5f,
                   INK);
    p.FillOutlined(Shape::Circle({60, 45}, 10), Shaded(Shape::Circle({60, 45}, 10), GREEN_LIGHT, GREEN), 2.5f,
                   INK);
    PaintIcon(p, bowl, Shaded(bowl, WOOD_LIGHT, WOOD));
    for (float y : {62.0f, 75.0f}) {
        // Intersecting with the bowl trims the full-width slats to its slanting sides.
        p.Fill(bowl & Shape::Box({0, y - 1.5f}, {100, y + 1.5f}), WOOD_DARK);
    }
    p.Fill(Shape::Box({8, 46}, {92, 56}, 4), WOOD);
    p.Stroke(Shape::Box({8, 46}, {92, 56}, 4), 3, INK);
}

void Flag(SpritePainter& p) {
    const Shape cloth =
        Shape::Polygon({{30, 16}, {58, 22}, {84, 16}, {78, 34}, {86, 52}, {58, 56}, {30, 50}}).Grown(2);
    const Shape pole = Shape::Capsule({26, 14}, {26, 90}, 7);
    PaintIcon(p, pole, SILVER);
    // The cloth overlaps the pole's right edge and is painted after it, so no gap shows where they
    // meet.
    PaintIcon(p, cloth, Shaded(cloth, GREEN_LIGHT, GREEN_DARK));
    p.Fill(Shape::Circle({26, 12}, 6), GOLD);
    p.Stroke(Shape::Circle({26, 12}, 6), 2.5f, INK);
    p.Fill(Shape::Ellipse({26, 90}, {16, 5}), DARK_GREY);
}

void Heart(SpritePainter& p) {
    // At y = 46 the left circle's edge is at 35 - sqrt(400 - 64) = 16.7, so the triangle's corner
    // at 17 meets it almost exactly. Moving a circle means moving the triangle's corners too. The
    // triangle also fills the space below the point where the circles cross.
    const Shape heart = (Shape::Circle({35, 38}, 20) | Shape::Circle({65, 38}, 20) |
                         Shape::Polygon({{17, 46}, {83, 46}, {50, 84}}))
                            .Grown(1.5f);
    PaintIcon(p, heart, Shaded(heart, PINK_LIGHT, PINK));
    p.Fill(Shape::Ellipse({31, 32}, {8, 5}).Rotated({31, 32}, -35), GLOSS);
}

void Present(SpritePainter& p) {
    const Shape box = Shape::Box({18, 46}, {82, 88}, 4);
    const Shape lid = Shape::Box({12, 34}, {88, 50}, 4);
    const Shape bow = Shape::Ellipse({38, 24}, {13, 8}).Rotated({38, 24}, 25) |
                      Shape::Ellipse({62, 24}, {13, 8}).Rotated({62, 24}, -25);
    PaintIcon(p, bow, GOLD);
    PaintIcon(p, box | lid, Shaded(box, BLUE, BLUE_DARK));
    p.Fill(lid, Shaded(lid, BLUE_LIGHT, BLUE));
    // The box and lid were outlined as one shape, so the line between them has to be drawn
    // separately.
    p.Stroke(lid, 2.5f, INK);
    // The ribbon comes after the lid's stroke so that it runs unbroken across it.
    p.Fill(Shape::Box({44, 34}, {56, 88}), GOLD);
    p.Fill(Shape::Circle({50, 30}, 6), GOLD_DARK);
}

void Trophy(SpritePainter& p) {
    // The half circle's radius of 24 about x = 50 spans 26 to 74, the same width as the box above,
    // so the sides continue without a step.
    const Shape bowl =
        Shape::Box({26, 12}, {74, 34}, 3) | (Shape::Circle({50, 34}, 24) & Shape::Box({0, 34}, {100, 100}));
    const Shape handles = Shape::Arc({26, 30}, 11, 90, 270, 6) | Shape::Arc({74, 30}, 11, -90, 90, 6);
    const Shape stem = Shape::Box({45, 56}, {55, 72});
    const Shape base = Shape::Box({30, 72}, {70, 88}, 4);
    PaintIcon(p, bowl | handles | stem | base, Shaded(bowl, GOLD_LIGHT, GOLD_DARK));
    // The base is part of the joined silhouette, so it first gets the gold fill and must be
    // recoloured and given its own border.
    p.Fill(base, Shaded(base, WOOD, WOOD_DARK));
    p.Stroke(base, 2.5f, INK);
    p.Fill(Shape::Star({50, 34}, 11, 0.5f, 5), GOLD_LIGHT);
    p.Fill(Shape::Capsule({34, 20}, {34, 36}, 4), GLOSS);
}

void Cup(SpritePainter& p) {
    const Shape mug = Shape::Box({18, 38}, {66, 86}, 9);
    const Shape handle = Shape::Arc({66, 60}, 13, -90, 90, 8);
    for (float x : {32.0f, 50.0f}) {
        // The sweep to 450 degrees is 90 plus a full turn: starting from 270 it passes through 0
        // and draws the right half of the circle.
        p.Fill(Shape::Arc({x - 5, 24}, 6, 270, 450, 4) | Shape::Arc({x + 5, 12}, 6, 90, 270, 4), GREY);
    }
    PaintIcon(p, mug | handle, Shaded(mug, TEAL_LIGHT, TEAL));
    p.Fill(Shape::Box({18, 50}, {66, 58}), CREAM);
    p.Fill(Shape::Capsule({26, 64}, {26, 78}, 4), GLOSS);
}

void Planet(SpritePainter& p) {
    const Vec2 centre{50, 50};
    const Shape ring = Shape::Ellipse(centre, {45, 12}).Outline(6).Rotated(centre, -18);
    const Shape ball = Shape::Circle(centre, 26);
    // The front half of the ring: the box's top edge passes through the centre and takes the same
    // -18 degree turn, so it cuts along the ring's long axis. Painting the whole ring, then the
    // ball, then this half makes the ring pass behind and in front. The three tilts must change
    // together.
    const Shape front = ring & Shape::Box({0, 50}, {100, 100}).Rotated(centre, -18);
    PaintIcon(p, ring, ORANGE);
    PaintIcon(p, ball, Shaded(ball, PURPLE_LIGHT, PURPLE));
    p.Fill(ball & Shape::Box({0, 40}, {100, 46}).Rotated(centre, -18), PURPLE_LIGHT);
    p.Fill(ball & Shape::Box({0, 56}, {100, 60}).Rotated(centre, -18), PURPLE);
    p.FillOutlined(front, ORANGE_LIGHT, 2.5f, INK);
    p.Fill(Shape::Ellipse({40, 36}, {6, 3.5f}).Rotated({40, 36}, -35), GLOSS);
}

void Fish(SpritePainter& p) {
    const Shape body = Shape::Ellipse({42, 50}, {30, 21});
    const Shape tail = Shape::Polygon({{64, 50}, {90, 28}, {90, 72}}).Grown(2);
    const Shape fin = Shape::Polygon({{32, 30}, {52, 20}, {54, 34}}).Grown(2);
    PaintIcon(p, tail | fin, ORANGE_DARK);
    PaintIcon(p, body, Shaded(body, ORANGE_LIGHT, ORANGE));
    p.Fill(Shape::Arc({26, 50}, 22, -40, 40, 3), ORANGE_DARK);
    // The arc reaches x = 74 but the body ends at 72, so the intersection leaves only a thin band
    // along the body's rear edge.
    p.Fill(body & Shape::Arc({56, 50}, 18, -55, 55, 5), ORANGE_DARK);
    p.FillOutlined(Shape::Circle({26, 44}, 6), WHITE, 2.5f, INK);
    p.Fill(Shape::Circle({25, 45}, 3), INK);
}

void Leaf(SpritePainter& p) {
    const Vec2 centre{50, 50};
    // Two circles of radius 44, with centres 48 apart, overlap in a lens whose tips are sqrt(44² -
    // 24²) = 36.9 from the centre. The turn puts the tips near (76, 24) and (24, 76), on the line
    // of the main vein.
    const Shape blade = (Shape::Circle({50, 26}, 44) & Shape::Circle({50, 74}, 44)).Rotated(centre, -45);
    const Shape stem = Shape::Capsule({28, 72}, {16, 84}, 6);
    PaintIcon(p, blade | stem, Shaded(blade, GREEN_LIGHT, GREEN));
    p.Fill(Shape::Capsule({27, 73}, {72, 28}, 3.5f), GREEN_DARK);
    for (float t : {0.35f, 0.6f}) {
        // Side veins start at a fraction t of the main vein: t = 0.6 gives (54, 46). The offsets
        // (-13, -6) and (6, 13) mirror each other across it.
        const Vec2 on = Vec2{27, 73} + Vec2{45, -45} * t;
        p.Fill(Shape::Capsule(on, on + Vec2{-13, -6}, 2.5f) | Shape::Capsule(on, on + Vec2{6, 13}, 2.5f),
               GREEN_DARK);
    }
}

void Moon(SpritePainter& p) {
    const Shape sky = Shape::Circle({50, 50}, 42);
    PaintIcon(p, sky, Shaded(sky, NIGHT, INK));
    // The cutting circle's centre is 17.2 away. Since 17.2 + 24 is more than 28 it breaks through
    // the rim, leaving a crescent instead of a ring.
    const Shape crescent = Shape::Circle({46, 52}, 28) - Shape::Circle({60, 42}, 24);
    p.FillOutlined(crescent, Shaded(crescent, GOLD_LIGHT, GOLD), 2, INK);
    p.Fill(Shape::Star({70, 68}, 7, 0.45f, 4), GOLD_LIGHT);
    p.Fill(Shape::Star({74, 28}, 5, 0.45f, 4), WHITE);
}

void CrownBadge(SpritePainter& p) {
    // 22.5 is half the 45 degree step between corners, which turns the octagon so that flat sides
    // face up, down, left and right.
    const Shape badge = Shape::RegularPolygon({50, 50}, 44, 8, 22.5f).Grown(2);
    PaintIcon(p, badge, Shaded(badge, RED_LIGHT, RED_DARK));
    p.Stroke(Shape::Circle({50, 50}, 34), 3, CREAM);
    const Shape crown =
        Shape::Polygon({{30, 64}, {28, 36}, {40, 48}, {50, 30}, {60, 48}, {72, 36}, {70, 64}}).Grown(2);
    p.FillOutlined(crown, Shaded(crown, GOLD_LIGHT, GOLD), 2.5f, INK);
}

}  // namespace

std::vector<SpriteArt> GoalIconArt() {
    // Painters match GOAL_ICONS by index, so both orders must change together. A missing painter
    // would leave an empty function at the end, which throws when called; an extra one doesn't
    // compile.
    const std::array<std::function<void(SpritePainter&)>, Sprites::GOAL_ICONS.size()> painters = {
        House, Basket, Flag, Heart, Present, Trophy, Cup, Planet, Fish, Leaf, Moon, CrownBadge};
    std::vector<SpriteArt> art;
    for (size_t i = 0; i < Sprites::GOAL_ICONS.size(); ++i) {
        art.push_back({Sprites::GOAL_ICONS[i], {128, 128}, painters[i]});
    }
    return art;
}
