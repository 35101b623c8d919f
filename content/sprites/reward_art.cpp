/*
 * Paints the rewards as layered shapes and lists them, with names and pixel sizes, in RewardArt.
 * Each painter works from back to front on a canvas 100 units wide with y growing downwards, so
 * the order of its calls decides what covers what. Full-colour pictures get their shadow and ink
 * edge from PaintIcon and then add details on top; the glow, empty, tintable and shine stars skip
 * it. The star pictures share StarShape, and all but the glow share CENTRE, which keeps them
 * aligned when laid over one another.
 */
#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using namespace Palette;

// Two units below the middle of a square canvas.
constexpr Vec2 CENTRE{50, 52};

// The star is built 4 units short and then grown by 4, which rounds its points without changing
// its reach: radius 44 becomes a star of 40 plus 4. The radius must therefore stay above 4.
Shape StarShape(Vec2 centre, float radius) {
    return Shape::Star(centre, radius - 4, 0.5f, 5).Grown(4);
}

void PaintStar(SpritePainter& p) {
    const Shape star = StarShape(CENTRE, 44);
    PaintIcon(p, star, Shaded(star, GOLD_LIGHT, GOLD_DARK));
    const Shape inner = StarShape(CENTRE + Vec2{0, 1}, 28);
    // The inner star's gradient ends at alpha 0, so it brightens the upper part and melts into the
    // gold below instead of showing a lower edge.
    p.Fill(inner, Shaded(inner, Color{1, 0.95f, 0.7f, 0.9f}, Color{1, 0.85f, 0.3f, 0}));
    p.Fill(Shape::Ellipse({38, 36}, {7, 4}).Rotated({38, 36}, -35), GLOSS);
}

// White, so that the star it shines around gives it its colour.
void PaintStarGlow(SpritePainter& p) {
    // A radius of 50 from the middle reaches exactly to the canvas edges, so a larger glow would
    // be cut off.
    p.Glow({50, 50}, 50, WHITE, 2.5f);
    p.Fill(Shape::Star({50, 50}, 44, 0.45f, 5), Color{1, 1, 1, 0.7f}, 10.0f);
}

// A faint translucent body with a grey rim, without the shadow and ink of an earned star. The rim
// is stroked last so that it covers the edge of the fill.
void PaintStarEmpty(SpritePainter& p) {
    const Shape star = StarShape(CENTRE, 42);
    p.Fill(star, Color{0.55f, 0.58f, 0.65f, 0.3f});
    p.Stroke(star, 5, DARK_GREY);
}

// White to light grey inside a grey rim: tinted, the rim comes out a darker shade of the same colour.
void PaintStarTintable(SpritePainter& p) {
    const Shape star = StarShape(CENTRE, 44);
    // The face's radius is 44 - 3.5 * 1.6 = 38.4, which leaves the grey star showing around it as
    // the rim. PaintStarShine repeats this expression, and both must change together or the shine
    // no longer fits the face.
    const Shape face = StarShape(CENTRE, 44 - OUTLINE * 1.6f);
    p.Fill(star, Color::FromBytes(0xA2, 0xA6, 0xB0));
    p.Fill(face, Shaded(face, WHITE, Color::FromBytes(0xE4, 0xE6, 0xEC)));
}

// Matches the tintable star's face: a light upper face and a gloss, to lay over the tinted star.
void PaintStarShine(SpritePainter& p) {
    const Shape face = StarShape(CENTRE, 44 - OUTLINE * 1.6f);
    // White fading from 42 percent to nothing, so the tint keeps its full strength towards the
    // bottom.
    p.Fill(face, Shaded(face, Color{1, 1, 1, 0.42f}, Color{1, 1, 1, 0}));
    p.Fill(Shape::Ellipse({37, 37}, {7, 4}).Rotated({37, 37}, -35), Color{1, 1, 1, 0.8f});
    p.Fill(Shape::Circle({46, 31}, 2.2f), WHITE);
}

// The body, band and tips are outlined as one union, so no ink runs where they meet; the band then
// gets its own gradient and stroke on top. The gradient of the whole is measured on the body
// alone.
void PaintCrown(SpritePainter& p) {
    const Shape body =
        Shape::Polygon({{18, 80}, {14, 36}, {33, 56}, {50, 28}, {67, 56}, {86, 36}, {82, 80}}).Grown(2.5f);
    const Shape band = Shape::Box({17, 68}, {83, 84}, 4);
    const Shape tips = Shape::Circle({14, 32}, 6) | Shape::Circle({50, 23}, 6) | Shape::Circle({86, 32}, 6);
    PaintIcon(p, body | band | tips, Shaded(body, GOLD_LIGHT, GOLD_DARK));
    p.Fill(band, Shaded(band, GOLD, GOLD_DARK));
    p.Stroke(Shape::Box({17, 68}, {83, 84}, 4), 2.5f, INK);
    // The gems sit at y 76, halfway between the band's edges at 68 and 84.
    p.Fill(Shape::Circle({50, 76}, 5), RED);
    p.Fill(Shape::Circle({31, 76}, 3.5f) | Shape::Circle({69, 76}, 3.5f), BLUE);
    p.Fill(Shape::Ellipse({30, 52}, {3, 7}).Rotated({30, 52}, -30), GLOSS);
}

// The colours of one medal. RewardArt fills them by position, so reordering the fields would
// recolour the medals without a compile error.
struct Metal {
    Color light;
    Color base;
    Color dark;
    Color ribbon;
    Color ribbonDark;
};

// The ribbons go first and end at y 50, well inside the disc, whose top is at 62 - 31 = 31, so the
// disc hides their lower ends. The left ribbon takes the darker colour because the right one
// crosses over it.
void PaintMedal(SpritePainter& p, const Metal& metal) {
    const Shape left = Shape::Polygon({{26, 4}, {44, 4}, {58, 44}, {42, 50}});
    const Shape right = Shape::Polygon({{56, 4}, {74, 4}, {58, 50}, {42, 44}});
    PaintIcon(p, left, metal.ribbonDark);
    PaintIcon(p, right, metal.ribbon);
    const Shape disc = Shape::Circle({50, 62}, 31);
    PaintIcon(p, disc, Shaded(disc, metal.base, metal.dark));
    const Shape face = Shape::Circle({50, 62}, 23);
    p.Fill(face, Shaded(face, metal.light, metal.base));
    p.Fill(StarShape({50, 63}, 16), metal.dark);
    // Radius 27 is midway between the face at 23 and the disc at 31, which puts the gloss on the
    // ring.
    p.Fill(Shape::Arc({50, 62}, 27, 200, 250, 3), GLOSS);
}

void PaintCoin(SpritePainter& p) {
    // With the outline the rim reaches 44 + 3.5 = 47.5 units from the middle, leaving 2.5 units of
    // canvas on each side.
    const Shape rim = Shape::Circle({50, 50}, 44);
    PaintIcon(p, rim, Shaded(rim, GOLD, GOLD_DARK));
    const Shape face = Shape::Circle({50, 50}, 35);
    p.Fill(face, Shaded(face, GOLD_LIGHT, GOLD));
    p.Stroke(face, 2.5f, GOLD_DARK);
    // The game's mark: a bold K.
    const Shape mark = Shape::Capsule({41, 32}, {41, 68}, 10) | Shape::Capsule({43, 52}, {60, 33}, 10) |
                       Shape::Capsule({47, 48}, {61, 67}, 10);
    // A copy 2 units lower is painted first and stays visible as a dark lip under the cream mark.
    p.Fill(mark.Moved({0, 2}), GOLD_DARK);
    p.Fill(mark, CREAM);
    p.Fill(Shape::Arc({50, 50}, 39, 195, 250, 4), GLOSS);
}

// A wrapped present: a red box under a wider lid, a gold ribbon across both and a bow on top.
void PaintGift(SpritePainter& p) {
    const Shape box = Shape::Box({18, 50}, {82, 92}, 5);
    const Shape lid = Shape::Box({11, 34}, {89, 52}, 5);
    const Shape bow = Shape::Ellipse({37, 24}, {14, 8}).Rotated({37, 24}, 25) |
                      Shape::Ellipse({63, 24}, {14, 8}).Rotated({63, 24}, -25);
    // The bow is painted before the box and lid so that the lid covers its lower part.
    PaintIcon(p, bow, Shaded(bow, GOLD_LIGHT, GOLD_DARK));
    // This call supplies the shared shadow and outline; the next two fills repaint the box and the
    // lid in their own gradients. The lid comes second because it overlaps the box between y 50
    // and 52.
    PaintIcon(p, box | lid, Shaded(box, RED_LIGHT, RED_DARK));
    p.Fill(box, Shaded(box, RED, RED_DARK));
    p.Fill(lid, Shaded(lid, RED_LIGHT, RED));
    p.Stroke(lid, 2.5f, INK);
    // Painted after the lid's stroke, so the ribbon runs unbroken over the line between lid and
    // box.
    const Shape ribbon = Shape::Box({43, 34}, {57, 92}, 0);
    p.Fill(ribbon, Shaded(ribbon, GOLD_LIGHT, GOLD_DARK));
    p.Fill(Shape::Circle({50, 31}, 7), GOLD);
    p.Stroke(Shape::Circle({50, 31}, 7), 2.5f, INK);
    p.Fill(Shape::Ellipse({24, 40}, {6, 2.5f}), GLOSS);
}

}  // namespace

// Medals are wrapped in lambdas because a SpriteArt painter takes only the SpritePainter, while
// PaintMedal also needs its colours.
std::vector<SpriteArt> RewardArt() {
    return {
        {Sprites::STAR, {128, 128}, PaintStar},
        {Sprites::STAR_GLOW, {128, 128}, PaintStarGlow},
        {Sprites::STAR_EMPTY, {128, 128}, PaintStarEmpty},
        {Sprites::STAR_TINTABLE, {128, 128}, PaintStarTintable},
        {Sprites::STAR_SHINE, {128, 128}, PaintStarShine},
        {Sprites::CROWN, {128, 128}, PaintCrown},
        {Sprites::MEDAL_GOLD,
         {128, 128},
         [](SpritePainter& p) {
             PaintMedal(p, {GOLD_LIGHT, GOLD, GOLD_DARK, RED, RED_DARK});
         }},
        {Sprites::MEDAL_SILVER,
         {128, 128},
         [](SpritePainter& p) {
             PaintMedal(p, {SILVER_LIGHT, SILVER, SILVER_DARK, BLUE, BLUE_DARK});
         }},
        {Sprites::MEDAL_BRONZE,
         {128, 128},
         [](SpritePainter& p) {
             PaintMedal(p, {BRONZE_LIGHT, BRONZE, BRONZE_DARK, GREEN, GREEN_DARK});
         }},
        {Sprites::MEDAL_EMPTY,
         {128, 128},
         [](SpritePainter& p) {
             PaintMedal(p, {LIGHT_GREY, LIGHT_GREY, GREY, GREY, DARK_GREY});
         }},
        {Sprites::COIN, {96, 96}, PaintCoin},
        {Sprites::GIFT, {128, 128}, PaintGift},
    };
}
