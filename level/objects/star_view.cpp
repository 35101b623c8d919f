/*
 * Draws a star with a soft glow that breathes with it, until isActivated starts a short pop in
 * which both grow and fade; after that nothing is drawn. PictureOf chooses between the star's own
 * picture and the plain one, and Draw adds a shine over the plain one.
 */
#include "level/objects/star_view.h"

#include <cmath>
#include <numbers>

#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "level/objects/star.h"
#include "level/objects/view_drawing.h"
#include "platform/log/log.h"
#include "platform/scene/node.h"

namespace {

constexpr float GLOW_SIZE = 1.7f;
constexpr float GLOW_ALPHA = 0.55f;
constexpr float BREATH = 0.06f;
constexpr float BREATH_PERIOD = 1.6f;
constexpr float POP_GROWTH = 0.5f;
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// Neighbouring stars breathe out of step.
float Phase(Vec2 at) {
    // Two stars one unit apart along x differ by 1.3 radians, about a third of a second in a
    // breath of 1.6 s.
    return (at.x * 1.3f + at.y * 0.7f);
}

}  // namespace

StarView::StarView() {
    sortingLayer = SortingLayer::Objects;
    // Over the goal icon of a zone they come into.
    sortingOrder = 2;
}

std::string_view StarView::PictureOf(const Star& star, const DrawContext& context) const {
    if (star.sprite.empty()) {
        return Sprites::STAR_TINTABLE;
    }
    if (context.sprites.Find(star.sprite) == nullptr) {
        // Draw asks for the picture every time, so the flag keeps a missing one from filling the
        // log.
        if (!reportedMissing_) {
            reportedMissing_ = true;
            Log::Current().Error("No star picture '" + star.sprite + "' for '" + node().name +
                                 "'; drawing the plain star");
        }
        return Sprites::STAR_TINTABLE;
    }
    return star.sprite;
}

void StarView::Draw(DrawContext& context) const {
    const Star* star = GetComponent<Star>();
    if (star == nullptr) {
        return;
    }
    const float pop = pop_.Progress(star->isActivated, context.time);
    if (pop >= 1.0f) {
        return;
    }
    using namespace ViewDrawing;
    const Affine2 at = transform().WorldMatrix();
    const float breath = BREATH * std::sin(static_cast<float>(context.time) * 2.0f *
                                               std::numbers::pi_v<float> / BREATH_PERIOD +
                                           Phase(at.Translation()));
    const float scale = (1.0f + breath) * (1.0f + pop * POP_GROWTH);
    const float alpha = 1.0f - pop;
    const Color color = WithAlpha(star->spriteColor, star->spriteColor.a * alpha);
    // The glow breathes half as much again as the star: at the peak the star is at 1.06 and the
    // glow at 1.09 of its size, 1.853.
    const float glow = GLOW_SIZE * (1.0f + breath * 1.5f) * (1.0f + pop * POP_GROWTH);
    // The glow's alpha replaces the tint's own, so it starts at 0.55 whatever alpha spriteColor
    // has, and is 0.275 halfway through the pop.
    Picture(context, sortKey(), Sprites::SOFT_CIRCLE, at, {}, {glow, glow},
            WithAlpha(Lighter(color, 0.35f), GLOW_ALPHA * alpha));
    const std::string_view picture = PictureOf(*star, context);
    Picture(context, sortKey(), picture, at, {}, Vec2{SIZE, SIZE} * scale, color);
    if (picture == Sprites::STAR_TINTABLE) {
        Picture(context, sortKey(), Sprites::STAR_SHINE, at, {}, Vec2{SIZE, SIZE} * scale,
                WithAlpha(WHITE, alpha));
    }
}
