/*
 * Works out where an interface renderer draws, in what colour, and whether a point hits it. All of
 * it is computed from the node's parents on each call, and hit-testing uses the same Rect and Clip
 * that are offered for drawing, so both follow the same bounds.
 */
#include "platform/ui/graphic.h"

#include "platform/render/color_math.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

void Graphic::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    visitor.Field("color", color);
    visitor.Field("raycastTarget", raycastTarget);
}

UIRect Graphic::Rect() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect != nullptr ? rect->Rect() : Canvas::CurrentRect();
}

Color Graphic::DrawColor() const {
    Color drawn = MultiplyColor(color, stateTint);
    drawn.a *= CanvasGroup::AlphaAbove(node());
    return drawn;
}

std::optional<UIRect> Graphic::Clip() const {
    return RectMask::ClipAbove(node());
}

bool Graphic::IsHitBy(Vec2 canvasPoint) const {
    if (!raycastTarget || !isActiveAndEnabled() || !Rect().Contains(canvasPoint)) {
        return false;
    }
    // An empty clip means no mask applies, so the point passes.
    if (const auto clip = Clip(); clip && !clip->Contains(canvasPoint)) {
        return false;
    }
    return CanvasGroup::BlocksRaycastsAbove(node());
}
