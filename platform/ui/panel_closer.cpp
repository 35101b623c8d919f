/*
 * Deactivates the node on the closing event and returns false for other events, leaving them
 * unanswered.
 */
#include "platform/ui/panel_closer.h"

#include "platform/scene/node.h"
#include "platform/ui/panel_animations.h"

bool PanelCloser::OnAnimationEvent(std::string_view function) {
    if (function != PanelAnimations::DEACTIVE_EVENT) {
        return false;
    }
    node().SetActive(false);
    return true;
}
