#pragma once

#include "platform/scene/ref.h"
#include "platform/ui/button.h"

// A button that flips between on and off with each click, showing its graphic (a check mark, a lit
// switch) only while on.
class Toggle : public ComponentBase<Toggle, Button> {
public:
    bool isOn = true;
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override { ShowState(); }

    // Sets the state; the listeners hear of a change only when `notify`.
    void SetIsOn(bool on, bool notify = true);

protected:
    void Clicked() override;

private:
    void ShowState();
};
