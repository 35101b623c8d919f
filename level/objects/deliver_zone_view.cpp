/*
 * Paints the goal zone from the state its DeliverZone holds: a faint fill, a moving dashed outline
 * and an icon badge. The fill and outline are placed by the box collider, the icon by its own
 * node, so the icon can appear even without a box. DashLayer measures in distance along the whole
 * outline, which lets one dash pattern run on from side to side.
 */
#include "level/objects/deliver_zone_view.h"

#include <array>
#include <cmath>

#include "content/game_sprites.h"
#include "content/sorting_layer.h"
#include "level/objects/deliver_zone.h"
#include "level/objects/view_drawing.h"
#include "platform/physics/box_collider2d.h"
#include "platform/scene/node.h"

namespace {

constexpr float FILL_TOP_ALPHA = 0.08f;
constexpr float FILL_BOTTOM_ALPHA = 0.3f;
// Among the objects: over the blocks and ramps that reach into the zone, under the boxes and stars.
constexpr SortKey ICON_KEY{SortingLayer::Objects, 1};
constexpr float RING = 0.8f;
constexpr float FACE = 0.68f;
constexpr float ICON = 0.54f;
constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// The dashes along one side of the outline, from `from` to `to`, which start `start` metres along the
// whole outline.
struct Side {
    Vec2 from;
    Vec2 to;
    float start = 0.0f;
};

// Lays the dashes of the outline, `period` apart, shifted by `shift` metres, one quad each in the current
// batch; dashes that run into a corner reach past it by half the line's width, so the corners are closed.
class DashLayer {
public:
    DashLayer(DrawContext& context, const Affine2& at, float period, float shift, Color color)
        : context_(context), at_(at), period_(period), shift_(shift), color_(color) {
        const SpriteFrame* white = context.sprites.Find(Sprites::WHITE);
        // Every vertex uses the middle of the white picture, so a quad shows plain colour and
        // sampling stays away from the picture's edges.
        uv_ = white != nullptr ? (white->uvMin + white->uvMax) * 0.5f : Vec2{};
    }

    // Dash k starts at k * period_ - shift_ along the whole outline and is clipped to the stretch
    // this side covers. The sides share this numbering, so a dash cut off at a corner carries on
    // along the next side.
    void Lay(const Side& side, float startWidth, float endWidth, float perimeter) {
        const Vec2 delta = side.to - side.from;
        const float length = delta.Length();
        // A side without length has no direction, and dividing by it would spoil the vertices.
        if (length <= 0.0f) {
            return;
        }
        const Vec2 along = delta / length;
        // Starts one period before the dash at the side's beginning, so none that reaches into the
        // side is missed: a start of 1, shift 0 and period 0.25 begin at k = 3. Dashes left empty
        // by the clipping are skipped below.
        const float first = std::floor((side.start + shift_) / period_) - 1.0f;
        for (float k = first; k * period_ - shift_ < side.start + length; k += 1.0f) {
            const float dashStart = k * period_ - shift_;
            const float from = std::max(dashStart, side.start);
            const float to = std::min(dashStart + period_ * DeliverZoneView::DASH_SHARE, side.start + length);
            if (to <= from) {
                continue;
            }
            // The width depends on the distance along the whole outline, so two sides agree where
            // they meet. From 0.1 to 0.2, the halfway point gets 0.15.
            const auto widthAt = [&](float s) {
                return startWidth + (endWidth - startWidth) * s / perimeter;
            };
            const float reachBack = from <= side.start ? widthAt(from) * 0.5f : 0.0f;
            const float reachOn = to >= side.start + length ? widthAt(to) * 0.5f : 0.0f;
            // Both ends are outline distances, so side.start is taken off to get the distance
            // along this side.
            Quad(side.from + along * (from - side.start - reachBack),
                 side.from + along * (to - side.start + reachOn), {-along.y, along.x}, widthAt(from),
                 widthAt(to));
        }
    }

private:
    // Half the width goes to each side of the line; different widths at the two ends give a
    // tapered quad.
    void Quad(Vec2 from, Vec2 to, Vec2 normal, float fromWidth, float toWidth) {
        DrawList& list = context_.list;
        const int a = list.Vertex(at_.Apply(from - normal * (fromWidth * 0.5f)), color_, uv_);
        const int b = list.Vertex(at_.Apply(to - normal * (toWidth * 0.5f)), color_, uv_);
        const int c = list.Vertex(at_.Apply(to + normal * (toWidth * 0.5f)), color_, uv_);
        const int d = list.Vertex(at_.Apply(from + normal * (fromWidth * 0.5f)), color_, uv_);
        list.Triangle(a, b, c);
        list.Triangle(a, c, d);
    }

    // The context and matrix are held by reference and must outlive the layer, so it should stay
    // local to one draw call.
    DrawContext& context_;
    const Affine2& at_;
    float period_;
    float shift_;
    Color color_;
    Vec2 uv_;
};

}  // namespace

DeliverZoneView::DeliverZoneView() {
    sortingLayer = SortingLayer::Level;
    sortingOrder = -1;
}

// SetUp fills the zone's own reference; until then the box is looked up on the node, so there is a
// place to draw.
const BoxCollider2D* DeliverZoneView::Box(const DeliverZone& zone) const {
    if (const BoxCollider2D* known = zone.bc.Get()) {
        return known;
    }
    return node().GetComponentInChildren<BoxCollider2D>(true);
}

void DeliverZoneView::Draw(DrawContext& context) const {
    const DeliverZone* zone = GetComponent<DeliverZone>();
    if (zone == nullptr) {
        return;
    }
    if (const BoxCollider2D* box = Box(*zone)) {
        const Affine2 at =
            box->node().transform().WorldMatrix() * Affine2::FromTRS(box->offset(), 0.0f, {1.0f, 1.0f});
        DrawFill(context, *zone, at, box->size());
        DrawOutline(context, *zone, at, box->size());
    }
    DrawIcon(context, *zone);
}

void DeliverZoneView::DrawFill(DrawContext& context, const DeliverZone& zone, const Affine2& at,
                               Vec2 size) const {
    using namespace ViewDrawing;
    Picture(context, sortKey(), Sprites::WHITE, at, {}, size, WithAlpha(zone.lineColor, FILL_TOP_ALPHA),
            WithAlpha(zone.lineColor, FILL_BOTTOM_ALPHA));
}

void DeliverZoneView::DrawOutline(DrawContext& context, const DeliverZone& zone, const Affine2& at,
                                  Vec2 size) const {
    // The line runs inside the box, so it never covers the ground the zone stands on.
    const Vec2 half = size * 0.5f - Vec2{zone.lineStartWidth, zone.lineStartWidth} * 0.5f;
    // A box no wider or higher than the line has no room for it. Leaving here also keeps the
    // perimeter above zero for the divisions below.
    if (half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    // The corners run anticlockwise from the lower left, which sets the direction of growing
    // distance; the modulo below joins the last corner to the first.
    const std::array<Vec2, 4> corners = {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                                         Vec2{-half.x, half.y}};
    // These are half sides, so 1 and 0.5 give 4 * 1.5 = 6, the way round a 2 by 1 rectangle.
    const float perimeter = 4.0f * (half.x + half.y);
    // A whole number of dashes around, so the pattern has no seam where the outline starts.
    const float wanted = TILE_LENGTH / static_cast<float>(DASHES);
    // The period is stretched to fit: if 0.25 were wanted on a perimeter of 6.1, 24.4 rounds to 24
    // dashes about 0.254 apart. The minimum of one avoids dividing by zero on a tiny outline.
    const float period = perimeter / std::max(1.0f, std::round(perimeter / wanted));
    // The pattern repeats each period, so the remainder is enough and stays small as time grows.
    // It keeps its sign, and a backward scroll gives a negative shift, which the floor in Lay
    // copes with.
    const float shift = std::fmod(zone.textureOffset.x * TILE_LENGTH, period);
    // The batch has to be open before any side is laid, because Quad adds vertices without
    // starting one.
    context.list.Begin(sortKey(), [&] {
        const SpriteFrame* white = context.sprites.Find(Sprites::WHITE);
        return white != nullptr ? white->texture : 0;
    }());
    DashLayer dashes(context, at, period, shift, zone.lineColor);
    float start = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Side side{corners[i], corners[(i + 1) % corners.size()], start};
        dashes.Lay(side, zone.lineStartWidth, zone.lineEndWidth, perimeter);
        start += (side.to - side.from).Length();
    }
}

void DeliverZoneView::DrawIcon(DrawContext& context, const DeliverZone& zone) const {
    const Node* holder = zone.icon.Get();
    if (holder == nullptr) {
        holder = node().FindChild("Icon");
    }
    // An index outside the picture table draws no icon, which also guards the lookup below.
    if (holder == nullptr || !holder->activeInHierarchy() || zone.iconIndex < 0 ||
        zone.iconIndex >= static_cast<int>(Sprites::GOAL_ICONS.size())) {
        return;
    }
    using namespace ViewDrawing;
    const Affine2 at = holder->transform().WorldMatrix();
    const Vec2 badge{BADGE_SIZE, BADGE_SIZE};
    const SortKey key = ICON_KEY;
    // The three pictures share one sort key and count on being drawn in call order. The white disc
    // leaves a coloured rim of (0.8 - 0.68) / 2 = 0.06 of the badge size, and the goal picture
    // sits inside the disc.
    Picture(context, key, Sprites::CIRCLE, at, {}, badge * RING, zone.iconColor);
    Picture(context, key, Sprites::CIRCLE, at, {}, badge * FACE, WHITE);
    Picture(context, key, Sprites::GOAL_ICONS[static_cast<size_t>(zone.iconIndex)], at, {}, badge * ICON,
            WHITE);
}
