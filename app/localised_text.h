#pragma once

#include <string>

#include "platform/scene/component.h"

// Keeps the Text on its node in the current language: the text of `key` is set each time it is shown.
class LocalisedText : public ComponentBase<LocalisedText> {
public:
    std::string key;

    void Reflect(FieldVisitor& visitor) override;
    void OnEnable() override;
};
