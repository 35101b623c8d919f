/*
 * Keeps the flag and the graphic in step by sending clicks through SetIsOn, which updates the
 * graphic before telling listeners.
 */
#include "platform/ui/toggle.h"

void Toggle::Reflect(FieldVisitor& visitor) {
    Button::Reflect(visitor);
    visitor.Field("isOn", isOn);
    visitor.Field("graphic", graphic);
}

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != isOn;
    isOn = on;
    ShowState();
    if (changed && notify) {
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::Clicked() {
    // Flipping first lets the base click see the new state.
    SetIsOn(!isOn);
    Button::Clicked();
}

void Toggle::ShowState() {
    if (Graphic* shown = graphic.Get()) {
        shown->SetEnabled(isOn);
    }
}
