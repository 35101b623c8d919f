/*
 * Takes presses, passes clicks on and keeps the target graphic's tint in step with the button's
 * state. A press only sets `pressed_`; the click comes in as its own event and goes through Click,
 * which checks interactability again, so a button turned off during the press does not fire. Every
 * state change ends in ApplyTint.
 */
#include "platform/ui/button.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas_group.h"

void Button::Reflect(FieldVisitor& visitor) {
    visitor.Field("name", name);
    visitor.Field("interactable", interactable);
    visitor.Field("targetGraphic", targetGraphic);
    visitor.Field("normalColor", normalColor);
    visitor.Field("pressedColor", pressedColor);
    visitor.Field("disabledColor", disabledColor);
}

const std::string& Button::Name() const {
    return name.empty() ? node().name : name;
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAbove(node());
}

void Button::Click() {
    if (IsInteractable()) {
        Clicked();
    }
}

bool Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) {
        return false;
    }
    pressed_ = true;
    ApplyTint();
    return true;
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Button::LateUpdate() {
    // Repeated each frame because a CanvasGroup above can change without telling the button.
    ApplyTint();
}

Graphic* Button::Target() const {
    return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

void Button::ApplyTint() {
    if (Graphic* target = Target()) {
        // Disabled wins over pressed: a held button that is turned off shows disabledColor.
        target->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
    }
}

Button* Button::Find(const Node& root, std::string_view buttonName) {
    for (Button* button : root.GetComponentsInChildren<Button>(true)) {
        if (button->Name() == buttonName) {
            return button;
        }
    }
    return nullptr;
}
