#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

// A colour that the renderers of its node multiply their own by; animations fade it through its alpha.
class Tint : public ComponentBase<Tint> {
public:
    Color color;

    void Reflect(FieldVisitor& visitor) override { visitor.Field("color", color); }
};
