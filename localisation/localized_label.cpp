/*
 * Keeps the text on a node equal to the text held by a LanguageComponent. Start creates that
 * component from the node's name and `key`, and LateUpdate compares and copies its text on each
 * call.
 */
#include "localisation/localized_label.h"

#include "localisation/language_component.h"
#include "platform/render/text_label.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

// A copy follows the language on its own once it starts.
LocalizedLabel::LocalizedLabel(const LocalizedLabel& other) : ComponentBase(other), key(other.key) {}

LocalizedLabel::LocalizedLabel() = default;

LocalizedLabel::~LocalizedLabel() = default;

void LocalizedLabel::Reflect(FieldVisitor& visitor) {
    visitor.Field("key", key);
}

void LocalizedLabel::Start() {
    language_ = std::make_unique<LanguageComponent>(node().name, key);
    // When the component does not start it is dropped, and LateUpdate then leaves the node's own
    // text as it is.
    if (!language_->Start()) {
        language_.reset();
    }
}

void LocalizedLabel::LateUpdate() {
    if (!language_) {
        return;
    }
    std::string* shown = nullptr;
    // A TextLabel takes precedence; Text is tried only without one.
    if (auto* label = GetComponent<TextLabel>()) {
        shown = &label->text;
    } else if (auto* text = GetComponent<Text>()) {
        shown = &text->text;
    }
    if (shown != nullptr && *shown != language_->text()) {
        *shown = language_->text();
    }
}
