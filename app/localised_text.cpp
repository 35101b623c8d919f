/*
 * Fills the Text on the same node from the reflected key at each enable; a node without a Text is
 * left alone.
 */
#include "app/localised_text.h"

#include "app/language_manager.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"

void LocalisedText::Reflect(FieldVisitor& visitor) {
    visitor.Field("key", key);
}

void LocalisedText::OnEnable() {
    if (auto* label = GetComponent<Text>()) {
        label->text = LanguageManager::LookUp(key);
    }
}
