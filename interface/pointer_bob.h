#pragma once

#include "platform/scene/component.h"

// Bobs a pointing hand towards what it points at and back, so it catches the eye.
class PointerBob : public ComponentBase<PointerBob> {
public:
    // Canvas units of travel and bobs per second.
    float distance = 8.0f;
    float speed = 1.6f;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override { phase_ = 0.0f; }
    void Update() override;

private:
    float phase_ = 0.0f;
};
