#pragma once

#include "platform/scene/component.h"

class Node;

// Settings for a whole part of the interface: its alpha multiplies everything drawn under it, and it
// can turn off the buttons under it or let presses through to what lies behind.
class CanvasGroup : public ComponentBase<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Reflect(FieldVisitor& visitor) override;

    // The product of the groups' alphas (and of the fading Tints) on the node and above it.
    static float AlphaAbove(const Node& node);
    // False when a group on the node or above it is not interactable.
    static bool InteractableAbove(const Node& node);
    // False when a group on the node or above it lets presses through.
    static bool BlocksRaycastsAbove(const Node& node);
};
