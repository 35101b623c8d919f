#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_event.h"

class Node;

// A control that clicks when released over itself after taking the press. Its target graphic (the
// node's own Graphic unless set) is tinted by its state; a button that is not interactable, or lies under
// a CanvasGroup that is not, still covers what is behind it but takes no press.
class Button : public ComponentBase<Button>, public PointerHandler {
public:
    // What scripts and tests look the button up by; the node's name when empty.
    std::string name;
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UIEvent<> onClick;

    void Reflect(FieldVisitor& visitor) override;
    void OnDisable() override;
    void LateUpdate() override;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    // The button's name for lookups.
    const std::string& Name() const;
    // Acts as a click (for scripts and keyboard shortcuts); nothing when not interactable.
    void Click();

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // The first button named so on the node or below it, inactive ones included; null when none is.
    static Button* Find(const Node& root, std::string_view buttonName);

protected:
    virtual void Clicked() { onClick.Invoke(); }

private:
    Graphic* Target() const;
    void ApplyTint();

    bool pressed_ = false;
};
