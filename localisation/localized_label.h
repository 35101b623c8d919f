#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

class LanguageComponent;

// Puts the text of `key` in the current language into the text label or interface text on its node, and again after every
// change of language. Level files use it for their tutorial words.
class LocalizedLabel : public ComponentBase<LocalizedLabel> {
public:
    std::string key;

    LocalizedLabel();
    LocalizedLabel(const LocalizedLabel& other);
    ~LocalizedLabel() override;

    void Reflect(FieldVisitor& visitor) override;
    void Start() override;
    void LateUpdate() override;

private:
    std::unique_ptr<LanguageComponent> language_;
};
