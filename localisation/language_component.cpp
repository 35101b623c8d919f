/*
 * Looks up a label's text by key and ties the label to the language manager. Start registers it
 * and ReCheck renews the text; whichever of the two is destroyed first unhooks itself from the
 * other.
 */
#include "localisation/language_component.h"

#include <utility>

#include "localisation/language_manager.h"
#include "platform/log/log.h"

namespace {
// Labels without a translation show this, so a missing key stands out on screen.
constexpr std::string_view MISSING_TEXT = "null";
}  // namespace

LanguageComponent::LanguageComponent(std::string objectName, std::string key)
    : objectName_(std::move(objectName)), key_(std::move(key)) {}

LanguageComponent::~LanguageComponent() {
    // Null when Start did not register the label or the manager has detached it.
    if (manager_ != nullptr) {
        manager_->RemoveComponent(*this);
    }
}

bool LanguageComponent::Start() {
    if (LanguageManager::Instance == nullptr) {
        Log::Current().Error("ADD LOI LANGUAGE COMPONENT +" + objectName_);
        return false;
    }
    text_ = LanguageManager::LookUp(key_, MISSING_TEXT);
    // Remembered so that removal goes to the manager that holds the label, whatever Instance is by
    // then.
    manager_ = LanguageManager::Instance;
    manager_->AddComponent(*this);
    return true;
}

void LanguageComponent::ReCheck() {
    Log::Current().Debug(objectName_);
    text_ = LanguageManager::LookUp(key_, MISSING_TEXT);
}
