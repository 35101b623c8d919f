/*
 * An animation event named exactly "OnTransitionEnd" starts the hand-over and returns true;
 * another name returns false and changes nothing. An unset reference is skipped without stopping
 * the rest.
 */
#include "menu/menu_transition.h"

#include "platform/scene/node.h"

void MenuTransition::OnTransitionEnd() {
    for (const Ref<Component>& animation : anis) {
        if (animation) {
            animation->SetEnabled(true);
        }
    }
    if (rect) {
        rect->SetEnabled(true);
    }
    if (buzzSFX) {
        buzzSFX->SetActive(false);
    }
    if (animator) {
        animator->SetEnabled(false);
    }
}

bool MenuTransition::OnAnimationEvent(std::string_view function) {
    if (function != "OnTransitionEnd") {
        return false;
    }
    OnTransitionEnd();
    return true;
}
