/*
 * Draws the interface icons as flat white silhouettes without outlines or shadows. With no second
 * colour to draw details in, the painters subtract shapes to make see-through holes and gaps, and
 * join the rest so that overlaps leave no seams. OnCircle places points for the radial icons and
 * for ArrowHead, using the same angle direction as the arcs. The closing table ties the painters
 * to their sprite ids at a shared size.
 */
#include <cmath>
#include <numbers>

#include "content/game_sprites.h"
#include "content/sprites/palette.h"
#include "content/sprites/sprite_art.h"

namespace {

using Palette::WHITE;

constexpr PixelSize ICON_SIZE{96, 96};
constexpr Vec2 MIDDLE{50, 50};
// Edge setting handed to Fill by some of the icons; the others use Fill's default.
constexpr float EDGE = 1.5f;
constexpr float RADIANS = std::numbers::pi_v<float> / 180.0f;

// Since y grows downwards, rising angles run clockwise on screen: 0 is right, 90 is below and 270
// is above. A radius of 37 at 90 degrees about (50, 50) gives (50, 87).
Vec2 OnCircle(Vec2 centre, float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return centre + Vec2{std::cos(radians), std::sin(radians)} * radius;
}

// A triangle head at the end of an arc drawn with rising angles, pointing the way the arc runs.
Shape ArrowHead(Vec2 centre, float radius, float degrees, float size) {
    const Vec2 end = OnCircle(centre, radius, degrees);
    // The direction of travel for rising angles, a quarter turn ahead of the outward direction. At
    // 265 degrees it is about (1, -0.09): right and slightly up.
    const Vec2 along{-std::sin(degrees * RADIANS), std::cos(degrees * RADIANS)};
    const Vec2 out{std::cos(degrees * RADIANS), std::sin(degrees * RADIANS)};
    // The tip lies size ahead of the arc's end, and the two back corners lie a fifth of size
    // behind it, so the head overlaps the stroke. A size of 15 puts them 3 units back.
    return Shape::Polygon({end + along * size, end + out * size - along * (size * 0.2f),
                           end - out * size - along * (size * 0.2f)})
        .Grown(1.5f);
}

void PaintGear(SpritePainter& p) {
    Shape gear = Shape::Circle(MIDDLE, 29);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = tooth * 45.0f;
        // Teeth start at radius 28, inside the disc's 29, so they join it without a gap.
        gear = gear | Shape::Capsule(OnCircle(MIDDLE, 28, angle), OnCircle(MIDDLE, 37, angle), 15);
    }
    p.Fill(gear - Shape::Circle(MIDDLE, 12), WHITE);
}

void PaintGift(SpritePainter& p) {
    const Shape body = Shape::Box({20, 46}, {80, 86}, 5);
    const Shape lid = Shape::Box({14, 32}, {86, 48}, 5);
    const Shape ribbon = Shape::Box({45, 32}, {55, 86});
    const Shape bow = Shape::Ellipse({38, 24}, {12, 8}).Rotated({38, 24}, 25) |
                      Shape::Ellipse({62, 24}, {12, 8}).Rotated({62, 24}, -25);
    // Removing a ribbon widened by 2 leaves a clear strip on both sides of it, which sets the
    // slightly fainter ribbon apart from the box.
    p.Fill((body | lid) - ribbon.Grown(2), WHITE);
    p.Fill(ribbon | bow, Color{1, 1, 1, 0.85f});
}

void PaintWheel(SpritePainter& p) {
    Shape wheel = Shape::Arc(MIDDLE, 33, 0, 360, 8) | Shape::Circle(MIDDLE, 8);
    for (int spoke = 0; spoke < 4; ++spoke) {
        const float angle = spoke * 45.0f;
        // Each capsule crosses the whole wheel, so four of them, 45 degrees apart, give eight
        // spokes.
        wheel = wheel | Shape::Capsule(OnCircle(MIDDLE, 33, angle), OnCircle(MIDDLE, 33, angle + 180), 5);
    }
    p.Fill(wheel, WHITE);
    p.Fill(Shape::Polygon({{42, 4}, {58, 4}, {50, 18}}).Grown(2), WHITE);
}

void PaintCalendar(SpritePainter& p) {
    const Shape page = Shape::Box({16, 24}, {84, 86}, 8);
    const Shape band = Shape::Box({16, 24}, {84, 40}, 8) | Shape::Box({16, 32}, {84, 40});
    // An empty box serves as the starting value for the union. It sits at the canvas corner,
    // outside the page, so it adds no mark.
    Shape days = Shape::Box({0, 0}, {0, 0});
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Cell centres run from (31, 52) to (69, 76). With their half sizes they span 26 to 74
            // and 48.5 to 79.5, which fits the window cut below; more rows or wider spacing would
            // not.
            const Vec2 at{31.0f + column * 19.0f, 52.0f + row * 12.0f};
            days = days | Shape::Box(at - Vec2{5, 3.5f}, at + Vec2{5, 3.5f}, 1.5f);
        }
    }
    // Taking the days out of the window before taking the window out of the page leaves them as
    // white islands in a clear hole.
    p.Fill(page - (Shape::Box({23, 44}, {77, 80}, 3) - days), WHITE);
    p.Fill(band, WHITE);
    p.Fill(Shape::Capsule({34, 14}, {34, 30}, 7) | Shape::Capsule({66, 14}, {66, 30}, 7), WHITE);
}

void PaintSpeaker(SpritePainter& p) {
    const Shape cone = Shape::Polygon({{14, 38}, {30, 38}, {50, 20}, {50, 80}, {30, 62}, {14, 62}}).Grown(3);
    // Both waves share a centre at the cone's mouth and the same 100 degree sweep, so they stay
    // parallel.
    p.Fill(cone | Shape::Arc({50, 50}, 16, -50, 50, 7) | Shape::Arc({50, 50}, 30, -50, 50, 7), WHITE);
}

void PaintMusic(SpritePainter& p) {
    const Shape heads = Shape::Ellipse({30, 74}, {12, 9}).Rotated({30, 74}, -20) |
                        Shape::Ellipse({72, 64}, {12, 9}).Rotated({72, 64}, -20);
    const Shape stems = Shape::Box({37, 22}, {44, 74}) | Shape::Box({79, 14}, {86, 64});
    // The beam slants over the tops of both stems and hides their square ends.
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
    const Shape roof = Shape::Polygon({{50, 14}, {88, 48}, {12, 48}}).Grown(3);
    const Shape body = Shape::Box({24, 42}, {76, 86}, 6);
    const Shape chimney = Shape::Box({66, 20}, {77, 40}, 2);
    // The door runs to 90, past the body's bottom at 86, so that the cut opens at the lower edge
    // and leaves no white sill.
    const Shape door = Shape::Box({42, 60}, {58, 90}, 5);
    p.Fill((roof | body | chimney) - door, WHITE, EDGE);
}

void PaintRetry(SpritePainter& p) {
    constexpr Vec2 CENTRE{50, 53};
    constexpr float RADIUS = 28;
    // The arc covers 275 degrees and leaves 85 open at the upper right. The head must start at the
    // same 265 degrees where the arc ends; its tip takes up roughly 28 degrees of the opening.
    p.Fill(Shape::Arc(CENTRE, RADIUS, -10, 265, 12) | ArrowHead(CENTRE, RADIUS, 265, 15), WHITE, EDGE);
}

// An arrow that turns back on itself: the last step undone.
void PaintRewind(SpritePainter& p) {
    // The half circle ends at (56, 34) and (56, 76), where the two straight strokes of equal
    // thickness begin. Changing its centre or radius means moving both.
    const Shape bend = Shape::Arc({56, 55}, 21, -90, 90, 12);
    const Shape top = Shape::Capsule({56, 34}, {34, 34}, 12);
    const Shape bottom = Shape::Capsule({56, 76}, {36, 76}, 12);
    // The back of the head is at x = 36 and the upper stroke runs on to 34, so they overlap.
    const Shape head = Shape::Polygon({{12, 34}, {36, 16}, {36, 52}}).Grown(2);
    p.Fill(bend | top | bottom | head, WHITE, EDGE);
}

void PaintHint(SpritePainter& p) {
    const Shape bulb = Shape::Circle({50, 40}, 26);
    const Shape neck = Shape::Polygon({{33, 52}, {67, 52}, {61, 70}, {39, 70}}).Grown(1);
    const Shape base = Shape::Capsule({40, 77}, {60, 77}, 9) | Shape::Capsule({43, 88}, {57, 88}, 8);
    // This arc is subtracted, so the shine is a clear slit in the bulb's upper left.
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
    // The slit starts and ends 12 units beyond the block's sides, so its rounded ends stay outside
    // and the two halves separate fully.
    const Shape gap = Shape::Capsule({4, 78}, {96, 22}, 9);
    p.Fill(block - gap, WHITE, EDGE);
}

void PaintPlay(SpritePainter& p) {
    p.Fill(Shape::Polygon({{30, 18}, {82, 50}, {30, 82}}).Grown(5), WHITE);
}

void PaintGlobe(SpritePainter& p) {
    const Shape ring = Shape::Arc(MIDDLE, 36, 0, 360, 7);
    // Subtracting an ellipse with both radii 6 smaller leaves a meridian 6 units wide at its sides
    // and its poles.
    const Shape meridian = Shape::Ellipse(MIDDLE, {17, 36}) - Shape::Ellipse(MIDDLE, {11, 30});
    const Shape lines = Shape::Box({14, 47}, {86, 53}) | Shape::Box({47, 14}, {53, 86}) |
                        Shape::Box({20, 30}, {80, 34}) | Shape::Box({20, 66}, {80, 70});
    // The inner lines are cut at radius 36, the ring's own radius, so that their ends are hidden
    // under its stroke.
    p.Fill(ring | ((meridian | lines) & Shape::Circle(MIDDLE, 36)), WHITE);
}

void PaintSlash(SpritePainter& p) {
    p.Fill(Shape::Capsule({16, 16}, {84, 84}, 12), WHITE);
}

void PaintTrophy(SpritePainter& p) {
    const Shape cup = Shape::Polygon({{22, 14}, {78, 14}, {74, 40}, {60, 56}, {40, 56}, {26, 40}}).Grown(3);
    const Shape handles = Shape::Arc({22, 30}, 12, 90, 270, 6) | Shape::Arc({78, 30}, 12, -90, 90, 6);
    // The stem begins at 54, above the cup's lower edge at 56, so that the two join.
    const Shape foot = Shape::Box({44, 54}, {56, 72}) | Shape::Box({30, 72}, {70, 86}, 4);
    p.Fill(cup | handles | foot, WHITE);
}

}  // namespace

std::vector<SpriteArt> InterfaceIconArt() {
    // Ids and painters are paired in the same entry here, so rows can be added without matching a
    // separate list.
    return {
        {Sprites::ICON_GEAR, ICON_SIZE, PaintGear},         {Sprites::ICON_GIFT, ICON_SIZE, PaintGift},
        {Sprites::ICON_WHEEL, ICON_SIZE, PaintWheel},       {Sprites::ICON_CALENDAR, ICON_SIZE, PaintCalendar},
        {Sprites::ICON_SPEAKER, ICON_SIZE, PaintSpeaker},   {Sprites::ICON_MUSIC, ICON_SIZE, PaintMusic},
        {Sprites::ICON_VIBRATION, ICON_SIZE, PaintVibration}, {Sprites::ICON_HOME, ICON_SIZE, PaintHome},
        {Sprites::ICON_RETRY, ICON_SIZE, PaintRetry},       {Sprites::ICON_PLAY, ICON_SIZE, PaintPlay},
        {Sprites::ICON_GLOBE, ICON_SIZE, PaintGlobe},       {Sprites::ICON_SLASH, ICON_SIZE, PaintSlash},
        {Sprites::ICON_TROPHY, ICON_SIZE, PaintTrophy},     {Sprites::ICON_REWIND, ICON_SIZE, PaintRewind},
        {Sprites::ICON_HINT, ICON_SIZE, PaintHint},         {Sprites::ICON_SKIP, ICON_SIZE, PaintSkip},
        {Sprites::ICON_CUT, ICON_SIZE, PaintCut},
    };
}
