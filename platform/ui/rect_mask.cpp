/*
 * Intersects the rects of the enabled masks from a node up to the root.
 */
#include "platform/ui/rect_mask.h"

#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

std::optional<UIRect> RectMask::ClipAbove(const Node& node) {
    std::optional<UIRect> clip;
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        const auto* mask = at->GetComponent<RectMask>();
        const auto* rect = at->GetComponent<RectTransform>();
        if (mask == nullptr || !mask->enabled() || rect == nullptr) {
            continue;
        }
        const UIRect area = rect->Rect();
        // The first mask found sets the area, and each further one can only shrink it.
        clip = clip ? clip->Intersection(area) : area;
    }
    return clip;
}
