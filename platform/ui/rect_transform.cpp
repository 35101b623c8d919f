/*
 * Resolves a node's rect by recursing up to the canvas and laying out each level inside the
 * unscaled rect of the one above. Scales are gathered separately in a mapping and applied once, in
 * Rect.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/lerp.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace {

Vec2 Lerp(Vec2 from, Vec2 to, Vec2 t) {
    return {::Lerp(from.x, to.x, t.x), ::Lerp(from.y, to.y, t.y)};
}

Vec2 Times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

void RectTransform::Reflect(FieldVisitor& visitor) {
    visitor.Field("anchorMin", anchorMin);
    visitor.Field("anchorMax", anchorMax);
    visitor.Field("pivot", pivot);
    visitor.Field("anchoredPosition", anchoredPosition);
    visitor.Field("sizeDelta", sizeDelta);
}

RectTransform* RectTransform::ParentRect() const {
    // Nodes without a RectTransform are skipped, along with their own position and scale.
    for (Node* above = node().parent(); above != nullptr; above = above->parent()) {
        if (auto* rect = above->GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    sizeDelta = {};
}

RectTransform::Resolved RectTransform::Resolve() const {
    const RectTransform* parent = ParentRect();
    const Resolved above = parent != nullptr ? parent->Resolve() : Resolved{Canvas::CurrentRect(), {}};
    const Vec2 cornerMin = Lerp(above.layout.min, above.layout.max, anchorMin);
    const Vec2 cornerMax = Lerp(above.layout.min, above.layout.max, anchorMax);
    // By default both anchors meet at the parent's centre, so `sizeDelta` is the whole size: on a
    // 360x640 canvas a 100x100 node has its pivot at (180, 320) and its min at (130, 270).
    const Vec2 size = cornerMax - cornerMin + sizeDelta;
    const Vec2 pivotAt =
        Lerp(cornerMin, cornerMax, pivot) + anchoredPosition + node().transform().localPosition();
    const Vec2 min = pivotAt - Times(size, pivot);
    // Scaling about the pivot, then whatever the parents do.
    const Vec2 scale = node().transform().localScale();
    // This offset keeps the pivot still: with x at 180 and scale 2 it is -180, so 130..230 becomes
    // 80..280.
    const Mapping own{scale, pivotAt - Times(pivotAt, scale)};
    return {{min, min + size}, {Times(own.scale, above.toCanvas.scale), above.toCanvas.Apply(own.offset)}};
}

UIRect RectTransform::Rect() const {
    const Resolved resolved = Resolve();
    const Vec2 a = resolved.toCanvas.Apply(resolved.layout.min);
    const Vec2 b = resolved.toCanvas.Apply(resolved.layout.max);
    // A negative scale swaps the corners, so they are sorted again.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}
