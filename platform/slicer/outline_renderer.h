#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

// Draws the outline of its node's collision shape while enabled; the level shows it on blocks that
// cannot be cut.
class OutlineRenderer : public ComponentBase<OutlineRenderer> {
public:
    Color color{0.15f, 0.15f, 0.2f, 1.0f};
    float width = 0.06f;

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("color", color);
        visitor.Field("width", width);
    }
};
