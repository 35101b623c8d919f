/*
 * Switches a group of decorations on or off together, passing over references that no longer lead
 * to a node.
 */
#include "menu/mode_theme_component.h"

#include "platform/scene/node.h"

void ModeThemeComponent::SetShown(bool shown) const {
    for (const Ref<Node>& decoration : components) {
        if (Node* node = decoration.Get()) {
            node->SetActive(shown);
        }
    }
}
