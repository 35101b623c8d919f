#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class MessagePanel;

// One message dialog: its labels (usually a title and a message) and, per label, the localisation key of
// the dialog's own text. The labels keep what they show until the interface draws them.
class Dialog : public ComponentBase<Dialog> {
public:
    static constexpr float SOUND_VOLUME = 0.4f;
    static constexpr const char* MISSING_TEXT = "null";

    std::vector<std::string> texts;
    std::vector<std::string> keys;
    Ref<MessagePanel> messagePanel;

    void Reflect(FieldVisitor& visitor) override;

    // Label i shows args[i] while both remain; without arguments every label shows its own localised key.
    void Show(const std::vector<std::string>& args);
    void Close();
};
