/*
 * Draws the zone in the space of its box collider. Draw builds one matrix from the box's node and
 * offset and hands it to the stripes, then to the frame. Both work in coordinates centred on the
 * box, so moving or turning the node carries the whole picture along.
 */
#include "level/objects/dead_zone_view.h"

#include <algorithm>
#include <cmath>

#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "level/objects/dead_zone.h"
#include "level/objects/view_drawing.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene/node.h"

namespace {

// Less than the atlas's padding around the picture.
constexpr float OVERLAP = 0.008f;

// Each axis has its own share, and a share above 1 runs past `to`, which the overlapping tiles
// make use of.
Vec2 Mix(Vec2 from, Vec2 to, Vec2 share) {
    return {from.x + (to.x - from.x) * share.x, from.y + (to.y - from.y) * share.y};
}

}  // namespace

DeadZoneView::DeadZoneView() {
    sortingLayer = SortingLayer::Level;
    sortingOrder = -1;
}

void DeadZoneView::Draw(DrawContext& context) const {
    const DeadZone* zone = GetComponent<DeadZone>();
    const BoxCollider2D* box = node().GetComponentInChildren<BoxCollider2D>(true);
    if (zone == nullptr || box == nullptr) {
        return;
    }
    // The offset is applied before the world matrix, so it turns and scales together with the
    // node.
    const Affine2 at =
        box->node().transform().WorldMatrix() * Affine2::FromTRS(box->offset(), 0.0f, {1.0f, 1.0f});
    const Color color = zone->mainColor;
    DrawStripes(context, at, box->size(), color);
    DrawFrame(context, at, box->size(), ViewDrawing::Darker(color, 0.35f));
}

// The atlas cannot repeat a picture by itself, so the box is covered tile by tile, the last ones cut short.
void DeadZoneView::DrawStripes(DrawContext& context, const Affine2& at, Vec2 size, Color color) const {
    const SpriteFrame* frame = context.sprites.Find(Sprites::HAZARD_STRIPES);
    const Vec2 uvMin = frame != nullptr ? frame->uvMin : Vec2{};
    const Vec2 uvMax = frame != nullptr ? frame->uvMax : Vec2{1.0f, 1.0f};
    DrawList& list = context.list;
    list.Begin(sortKey(), frame != nullptr ? frame->texture : 0);
    const Vec2 origin = size * -0.5f;
    // A box 1.5 wide gets tiles at 0, 0.6 and 1.2, the last one cut to 0.3. A box without width or
    // height gets none.
    for (float y = 0.0f; y < size.y; y += TILE) {
        for (float x = 0.0f; x < size.x; x += TILE) {
            // Each tile reaches a little into the next, so no gap between them lets the background through.
            const Vec2 cover{std::min(TILE + OVERLAP, size.x - x) / TILE,
                             std::min(TILE + OVERLAP, size.y - y) / TILE};
            // Shape and texture are cut by the same share, so the stripes keep their scale: a
            // cover of 0.5 gives half a tile showing half the picture.
            const Vec2 low = origin + Vec2{x, y};
            const Vec2 high = low + Vec2{cover.x, cover.y} * TILE;
            // Texture rows run downwards, world y upwards.
            const Vec2 uvHigh = Mix(uvMin, uvMax, cover);
            // The lower edge stays at uvMax.y and the upper edge gives way, so a cut tile loses
            // its top rows. With v from 0 to 1 and a cover of 0.5, the upper edge gets 0.5.
            const int a =
                list.Vertex(at.Apply({low.x, high.y}), color, {uvMin.x, uvMax.y - (uvHigh.y - uvMin.y)});
            const int b = list.Vertex(at.Apply(high), color, {uvHigh.x, uvMax.y - (uvHigh.y - uvMin.y)});
            const int c = list.Vertex(at.Apply({high.x, low.y}), color, {uvHigh.x, uvMax.y});
            const int d = list.Vertex(at.Apply(low), color, {uvMin.x, uvMax.y});
            list.Triangle(a, b, c);
            list.Triangle(a, c, d);
        }
    }
}

void DeadZoneView::DrawFrame(DrawContext& context, const Affine2& at, Vec2 size, Color color) const {
    using ViewDrawing::Picture;
    const Vec2 half = size * 0.5f;
    const float inset = FRAME * 0.5f;
    // Moving each bar inwards by half its thickness keeps the frame's outer edge on the edge of
    // the box.
    Picture(context, sortKey(), Sprites::WHITE, at, {0.0f, half.y - inset}, {size.x, FRAME}, color);
    Picture(context, sortKey(), Sprites::WHITE, at, {0.0f, inset - half.y}, {size.x, FRAME}, color);
    // The side bars are shorter by two frame widths, so they meet the top and bottom bars without
    // covering them: a box 1 high gets sides of 0.86.
    Picture(context, sortKey(), Sprites::WHITE, at, {half.x - inset, 0.0f}, {FRAME, size.y - 2 * FRAME},
            color);
    Picture(context, sortKey(), Sprites::WHITE, at, {inset - half.x, 0.0f}, {FRAME, size.y - 2 * FRAME},
            color);
}
