/*
 * Draws the activated segments of the Hint on the same node and changes nothing in it. Each one
 * gets a wide dark run of dashes, a narrower white run along the same path, and then a badge with
 * a digit at either end. The pulse reaches only the dashes; the badges ignore it, so the numbers
 * stay visible while the line fades out.
 */
#include "level/hints/hint_view.h"

#include <algorithm>
#include <cmath>

#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "level/hints/hint.h"
#include "level/objects/view_drawing.h"
#include "platform/scene/node.h"

namespace {

constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

void Dashes(DrawContext& context, SortKey key, Vec2 from, Vec2 to, float width, Color color) {
    const float length = Distance(from, to);
    // Equal points have no direction, and the division below would be by zero.
    if (length <= 0.0f) {
        return;
    }
    const Vec2 along = (to - from) / length;
    const Vec2 across = Vec2{-along.y, along.x} * (width * 0.5f);
    context.list.Begin(key, 0);
    // Dashes start every 0.22. A length of 0.5 gives starts at 0, 0.22 and 0.44, with the last
    // dash cut off at 0.5.
    for (float start = 0.0f; start < length; start += HintView::DASH + HintView::GAP) {
        const Vec2 a = from + along * start;
        const Vec2 b = from + along * std::min(start + HintView::DASH, length);
        const Vec2 corners[4] = {a + across, b + across, b - across, a - across};
        context.list.Quad(corners, color);
    }
}

}  // namespace

HintView::HintView() {
    sortingLayer = SortingLayer::Effects;
    sortingOrder = 10;
}

void HintView::Draw(DrawContext& context) const {
    const auto* hint = GetComponent<Hint>();
    if (hint == nullptr) {
        return;
    }
    for (const auto& segment : hint->list) {
        if (segment->IsEmpty() || !segment->isActivated || !segment->obj->activeInHierarchy()) {
            continue;
        }
        const float alpha = std::clamp(segment->c.a, 0.0f, 1.0f);
        const Transform& place = segment->obj->transform();
        const Vec2 from = place.TransformPoint(segment->lr[0]);
        const Vec2 to = place.TransformPoint(segment->lr[1]);
        const HintSegment::Label& label = segment->hintTexts[0];
        // At 0.18 wide against 0.1, this run shows as a rim of 0.04 along both sides of the white
        // one.
        Dashes(context, sortKey(), from, to, LINE_WIDTH * 1.8f,
               ViewDrawing::WithAlpha(ViewDrawing::Darker(label.color, 0.3f), alpha * 0.8f));
        Dashes(context, sortKey(), from, to, LINE_WIDTH, ViewDrawing::WithAlpha(WHITE, alpha));
        // Index 0 shows as 1. Indices from 8 up all give 9, which keeps the lookup within the ten
        // digits.
        const int digit = std::clamp(label.number + 1, 0, 9);
        for (const Vec2 end : {segment->WorldPointA(), segment->WorldPointB()}) {
            // Only the position comes from the segment, so its rotation and scale do not tilt or
            // resize the badge.
            const Affine2 at = Affine2::FromTRS(end, 0.0f, {1.0f, 1.0f});
            ViewDrawing::Picture(context, sortKey(), Sprites::CIRCLE, at, {}, {BADGE_SIZE, BADGE_SIZE},
                                 ViewDrawing::Darker(label.color, 0.15f));
            ViewDrawing::Picture(context, sortKey(), Sprites::DIGITS[static_cast<size_t>(digit)], at, {},
                                 {BADGE_SIZE * 0.5f, BADGE_SIZE * 0.62f}, WHITE);
        }
    }
}
