/*
 * Paints the loading screen from back to front: background, soft circles, the cut block, the bar,
 * the text and last the transition's fade. Positions are fractions of the canvas with y pointing
 * up, while the mark and the bar have fixed sizes. No motion is stored here: the drift and the gap
 * come from the context's time, and the fill, label and tints are read through references that may
 * be empty.
 */
#include "shell/loading_screen_view.h"

#include <cmath>

#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "platform/anim/tint.h"
#include "platform/render/draw_helpers.h"
#include "platform/render/rounded_rect.h"
#include "platform/scene/node.h"
#include "shell/loading_bar.h"
#include "shell/loading_label.h"

namespace {

constexpr float BAR_WIDTH = 220.0f;
constexpr float BAR_HEIGHT = 22.0f;
constexpr float BAR_INSET = 4.0f;
constexpr Color SHADOW{0.0f, 0.0f, 0.0f, 0.22f};
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

void Text(DrawContext& context, SortKey key, std::string_view text, Vec2 at, float size, Color color,
          HorizontalAlignment horizontal) {
    AddText(context, key, text, CentredBoldText(size, color, horizontal), at, TextOutline{SHADOW, 1.5f});
}

// Fans triangles out from the first point, so the points should outline a convex shape in order,
// and there must be at least two, since p[0] and p[1] are read before the loop. Four points give
// the triangles 0-1-2 and 0-2-3.
void Polygon(DrawList& list, std::initializer_list<Vec2> points, Color color) {
    const Vec2* p = points.begin();
    const int first = list.Vertex(p[0], color);
    int previous = list.Vertex(p[1], color);
    for (size_t i = 2; i < points.size(); ++i) {
        const int current = list.Vertex(p[i], color);
        list.Triangle(first, previous, current);
        previous = current;
    }
}

}  // namespace

LoadingScreenView::LoadingScreenView() {
    sortingLayer = SortingLayer::Overlay;
    screenSpace = true;
}

void LoadingScreenView::Draw(DrawContext& context) const {
    const Color tint = background ? background->color : Color::FromBytes(41, 128, 185);
    context.list.Begin(sortKey(), 0);
    AddRoundedRect(context.list, {0.0f, 0.0f}, context.canvasSize, 0.0f, tint);
    DrawDecorations(context);
    DrawMark(context);
    DrawBar(context);
    DrawLabel(context);
    DrawTransition(context);
}

void LoadingScreenView::DrawDecorations(DrawContext& context) const {
    const Vec2 canvas = context.canvasSize;
    // Swings between -6 and 6; the two circles take it with opposite signs, so one rises as the
    // other sinks.
    const float drift = static_cast<float>(std::sin(context.time * 0.6)) * 6.0f;
    const Color soft{1.0f, 1.0f, 1.0f, 0.08f};
    AddSprite(context, sortKey(), Sprites::SOFT_CIRCLE, {canvas.x * 0.15f, canvas.y * 0.85f + drift},
              {260, 260}, soft);
    AddSprite(context, sortKey(), Sprites::SOFT_CIRCLE, {canvas.x * 0.9f, canvas.y * 0.3f - drift},
              {320, 320}, soft);
    if (panel && panel->activeInHierarchy()) {
        AddSprite(context, sortKey(), Sprites::SOFT_CIRCLE, {canvas.x * 0.5f, canvas.y * 0.58f}, {300, 300},
                  {1.0f, 1.0f, 1.0f, 0.10f});
    }
}

// A yellow block cut along a diagonal, its two halves drifting apart, and the swipe that did it.
void LoadingScreenView::DrawMark(DrawContext& context) const {
    const Vec2 centre{context.canvasSize.x * 0.5f, context.canvasSize.y * 0.58f};
    // The sine is moved into 0..1 first, so the gap runs from 4 to 7 and the halves never close.
    const float gap = 4.0f + 3.0f * static_cast<float>(std::sin(context.time * 2.0) * 0.5 + 0.5);
    // Half the block's side, so the block is 92 across.
    const float s = 46.0f;
    const Color yellow = Color::FromBytes(245, 192, 47);
    const Color orange = Color::FromBytes(242, 140, 56);
    DrawList& list = context.list;
    list.Begin(sortKey(), 0);
    const Vec2 shadow{3.0f, -4.0f};
    Polygon(list,
            {centre + Vec2{-s, s} + shadow, centre + Vec2{s, s} + shadow, centre + Vec2{-s, -s} + shadow},
            SHADOW);
    Polygon(list,
            {centre + Vec2{s, s} + shadow, centre + Vec2{s, -s} + shadow, centre + Vec2{-s, -s} + shadow},
            SHADOW);
    // The factor 0.7071 makes the diagonal a unit vector, so each half moves by the gap: at 4 the
    // cut is 8 wide.
    const Vec2 apart = Vec2{-1.0f, 1.0f} * (gap * 0.7071f);
    Polygon(list, {centre + Vec2{-s, s} + apart, centre + Vec2{s, s} + apart, centre + Vec2{-s, -s} + apart},
            yellow);
    Polygon(list, {centre + Vec2{s, s} - apart, centre + Vec2{s, -s} - apart, centre + Vec2{-s, -s} - apart},
            orange);
    // The swipe's trace along the cut: a long thin lens.
    const Vec2 along = Vec2{1.0f, 1.0f} * (0.7071f * s * 1.7f);
    const Vec2 across = Vec2{-1.0f, 1.0f} * (0.7071f * 3.5f);
    list.Begin(sortKey(), 0);
    // With s at 46 the lens reaches 78.2 from the centre, past the block's corner at about 65, and
    // is 7 wide in the middle.
    Polygon(list, {centre - along, centre - across, centre + along, centre + across}, WHITE);
    AddSprite(context, sortKey(), Sprites::STAR, centre + Vec2{s * 0.95f, s * 0.95f}, {34, 34}, WHITE);
}

void LoadingScreenView::DrawBar(DrawContext& context) const {
    const Vec2 centre{context.canvasSize.x * 0.5f, context.canvasSize.y * 0.22f};
    const Vec2 half{BAR_WIDTH * 0.5f, BAR_HEIGHT * 0.5f};
    const float fill = bar ? bar->fill() : 0.0f;
    context.list.Begin(sortKey(), 0);
    AddRoundedRect(context.list, centre - half, centre + half, half.y, SHADOW);
    // A zero fill would give a rectangle without width, so only the trough is drawn. At 0.5 the
    // fill is 212 * 0.5 = 106 wide.
    if (fill > 0.0f) {
        const Vec2 min = centre - half + Vec2{BAR_INSET, BAR_INSET};
        const float width = (BAR_WIDTH - 2.0f * BAR_INSET) * fill;
        AddRoundedRect(context.list, min, {min.x + width, centre.y + half.y - BAR_INSET}, half.y - BAR_INSET,
                       WHITE);
    }
}

void LoadingScreenView::DrawLabel(DrawContext& context) const {
    const Vec2 canvas = context.canvasSize;
    Text(context, sortKey(), "KERFEL", {canvas.x * 0.5f, canvas.y * 0.40f}, 54.0f, WHITE,
         HorizontalAlignment::Center);
    if (label) {
        // Left-aligned from a fixed start, so the growing dots don't shift the word.
        Text(context, sortKey(), label->text, {canvas.x * 0.5f - 38.0f, canvas.y * 0.22f - 30.0f}, 16.0f,
             label->color, HorizontalAlignment::Left);
    }
}

void LoadingScreenView::DrawTransition(DrawContext& context) const {
    // A node that has been switched off can still hold the alpha of its last frame, so both are
    // checked.
    if (!transition || !transition->node().activeInHierarchy() || transition->color.a <= 0.0f) {
        return;
    }
    // One order above the rest of the view, so the fade covers the sprites and text too.
    context.list.Begin({SortingLayer::Overlay, sortingOrder + 1}, 0);
    AddRoundedRect(context.list, {0.0f, 0.0f}, context.canvasSize, 0.0f, transition->color);
}
