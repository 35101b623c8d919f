#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/scene/component.h"

// The loading screen's one line of text, as the interface renderer draws it.
class LoadingLabel : public ComponentBase<LoadingLabel> {
public:
    std::string text;
    Color color;

    void Reflect(FieldVisitor& visitor) override {
        visitor.Field("text", text);
        visitor.Field("color", color);
    }
};
