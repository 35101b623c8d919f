/*
 * Draws a star box from the fields StarBox leaves, without changing the box itself. Draw turns
 * isDestroyed into a pop share from 0 to 1 and derives growth, wobble and fade from it for DrawBox
 * and DrawIcon. DrawFigure takes none of these, so a freed figure keeps its size and stays visible
 * after the box has gone.
 */
#include "level/objects/star_box_view.h"

#include <cmath>

#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "level/objects/star_box.h"
#include "level/objects/view_drawing.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene/node.h"

namespace {

constexpr size_t BOX_PART = 0;
constexpr size_t ICON_PART = 1;
constexpr size_t FIGURE = 2;
constexpr size_t FIGURE_SIGN = 1;
constexpr float DEFAULT_SIDE = 0.8f;
// Shares of the box's side.
constexpr float EDGE = 0.06f;
constexpr float FACE = 0.74f;
constexpr float ICON = 0.6f;
constexpr float FIGURE_SIZE = 0.95f;
constexpr float SIGN_SIZE = 0.5f;
constexpr float POP_GROWTH = 0.35f;
constexpr float WOBBLE = 0.05f;
constexpr float WOBBLE_SPEED = 14.0f;
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color SIGN_MARK = Color::FromBytes(0xE9, 0x4F, 0x37);

// The scale is multiplied on the right, so it acts in the part's own space and the part grows
// about its origin without moving.
Affine2 Scaled(const Affine2& at, Vec2 scale) {
    return at * Affine2::FromTRS({}, 0.0f, scale);
}

}  // namespace

StarBoxView::StarBoxView() {
    sortingLayer = SortingLayer::Objects;
    // Over the goal icon of a zone they come into.
    sortingOrder = 2;
}

float StarBoxView::Side() const {
    const auto* collider = GetComponent<BoxCollider2D>();
    return collider != nullptr ? collider->size().x : DEFAULT_SIDE;
}

void StarBoxView::Draw(DrawContext& context) const {
    const StarBox* box = GetComponent<StarBox>();
    if (box == nullptr) {
        return;
    }
    // 0 until the box is delivered.
    const float pop = pop_.Progress(box->isDestroyed, context.time);
    // The box and icon have faded out by now, but a rescue figure lives on outside the box.
    if (pop >= 1.0f) {
        DrawFigure(context, *box);
        return;
    }
    // Swings by 0.05 either way, once in about 0.45 s (2π / 14). The box adds it and the icon
    // subtracts it, so at the peak the box is at 1.05 while the icon is at 0.95.
    const float wobble = box->stayAnimation && !box->isDestroyed
                             ? WOBBLE * std::sin(static_cast<float>(context.time) * WOBBLE_SPEED)
                             : 0.0f;
    // Halfway through the pop the parts are 1.175 times their size at half their alpha.
    const float grow = 1.0f + pop * POP_GROWTH;
    DrawBox(context, *box, grow + wobble, 1.0f - pop);
    DrawIcon(context, *box, grow - wobble, 1.0f - pop);
    DrawFigure(context, *box);
}

void StarBoxView::DrawBox(DrawContext& context, const StarBox& box, float grow, float alpha) const {
    const Node* part = node().GetChild(BOX_PART);
    if (part == nullptr || !part->activeInHierarchy()) {
        return;
    }
    using namespace ViewDrawing;
    const Affine2 at = Scaled(part->transform().WorldMatrix(), {grow, grow});
    const float side = Side();
    const Color color = WithAlpha(box.boxColor, box.boxColor.a * alpha);
    // The edge is taken off both sides: a side of 0.8 leaves 0.704, a dark rim of 0.048 all round.
    // The face drawn last is 0.592 wide.
    const float inner = side * (1.0f - 2.0f * EDGE);
    Picture(context, sortKey(), Sprites::ROUNDED_BOX, at, {}, {side, side}, Darker(color, 0.3f));
    Picture(context, sortKey(), Sprites::ROUNDED_BOX, at, {}, {inner, inner}, Lighter(color, 0.12f), color);
    Picture(context, sortKey(), Sprites::ROUNDED_BOX, at, {0.0f, side * 0.02f}, Vec2{side, side} * FACE,
            Lighter(color, 0.82f), Lighter(color, 0.62f));
}

void StarBoxView::DrawIcon(DrawContext& context, const StarBox& box, float grow, float alpha) const {
    const Node* part = node().GetChild(ICON_PART);
    // A box without a goal icon has an index outside the table, so the range test covers that case
    // too.
    if (box.isRescue || part == nullptr || !part->activeInHierarchy() || box.iconIndex < 0 ||
        box.iconIndex >= static_cast<int>(Sprites::GOAL_ICONS.size())) {
        return;
    }
    const Affine2 at = Scaled(part->transform().WorldMatrix(), {grow, grow});
    const float size = Side() * ICON;
    ViewDrawing::Picture(context, sortKey(), Sprites::GOAL_ICONS[static_cast<size_t>(box.iconIndex)], at, {},
                         {size, size}, ViewDrawing::WithAlpha(WHITE, alpha));
}

void StarBoxView::DrawFigure(DrawContext& context, const StarBox& box) const {
    // FreeFigure moves the figure out from under the box, after which this child lookup would no
    // longer find it. It therefore has to be kept from a draw before the pop.
    if (box.isRescue && !figure_) {
        figure_ = node().GetChild(FIGURE);
    }
    const Node* figure = figure_.Get();
    if (figure == nullptr || !figure->activeInHierarchy()) {
        return;
    }
    using namespace ViewDrawing;
    const Affine2 at = figure->transform().WorldMatrix();
    const float size = Side() * FIGURE_SIZE;
    Picture(context, sortKey(), Sprites::CREATURE_STICKMAN, at, {}, {size, size}, WHITE);
    const Node* sign = figure->GetChild(FIGURE_SIGN);
    // ShowSign hides the sign by scaling it to 0 while its node stays active, so the scale is
    // tested too.
    if (sign == nullptr || !sign->activeInHierarchy() || sign->transform().localScale().x <= 0.0f) {
        return;
    }
    const Affine2 signAt = sign->transform().WorldMatrix();
    const float bubble = Side() * SIGN_SIZE;
    Picture(context, sortKey(), Sprites::CIRCLE, signAt, {}, {bubble, bubble}, WHITE);
    // The bar of an exclamation mark, with its dot below. For a bubble of 0.4 the bar spans −0.04
    // to 0.12 in height and the dot −0.128 to −0.064, which leaves a small gap between them.
    Picture(context, sortKey(), Sprites::WHITE, signAt, {0.0f, bubble * 0.1f},
            {bubble * 0.14f, bubble * 0.4f}, SIGN_MARK);
    Picture(context, sortKey(), Sprites::CIRCLE, signAt, {0.0f, -bubble * 0.24f},
            Vec2{bubble, bubble} * 0.16f, SIGN_MARK);
}
