/*
 * Answers what the groups around a node add up to by walking from the node itself to the root on
 * each call. Nothing is cached, so a changed group or a moved node counts at the next query. Alpha
 * multiplies along the way, while the two switches need just one enabled group that says no.
 */
#include "platform/ui/canvas_group.h"

#include "platform/anim/tint.h"
#include "platform/scene/node.h"

void CanvasGroup::Reflect(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha);
    visitor.Field("interactable", interactable);
    visitor.Field("blocksRaycasts", blocksRaycasts);
}

float CanvasGroup::AlphaAbove(const Node& node) {
    float product = 1.0f;
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
            // A group at 0.5 inside another at 0.5 leaves 0.25 for what they hold.
            product *= group->alpha;
        }
        // Panel animations fade through a Tint, so it fades the whole panel like a group does.
        if (const auto* tint = at->GetComponent<Tint>()) {
            product *= tint->color.a;
        }
    }
    return product;
}

bool CanvasGroup::InteractableAbove(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        // A disabled group is passed over, and an interactable one cannot override a parent's
        // refusal.
        if (const auto* group = at->GetComponent<CanvasGroup>();
            group != nullptr && group->enabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAbove(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->parent()) {
        if (const auto* group = at->GetComponent<CanvasGroup>();
            group != nullptr && group->enabled() && !group->blocksRaycasts) {
            return false;
        }
    }
    return true;
}
