#include "localisation/localized_label.h"

#include "localisation/language_component.h"
#include "platform/render/text_label.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"

// A copy follows the language on its own once it starts.
LocalizedLabel::LocalizedLabel(const LocalizedLabel& other) : ComponentBase(other), key(other.key) {}

LocalizedLabel::LocalizedLabel() = default;

LocalizedLabel::~LocalizedLabel() = default;

void LocalizedLabel::Reflect(FieldVisitor& visitor) {
    visitor.Field("key", key);
}

void LocalizedLabel::Start() {
    language_ = std::make_unique<LanguageComponent>(node().name, key);
    if (!language_->Start()) {
        language_.reset();
    }
}

void LocalizedLabel::LateUpdate() {
    auto* label = GetComponent<TextLabel>();
    if (language_ && label != nullptr && label->text != language_->text()) {
        label->text = language_->text();
    }
}
