#pragma once

#include <string>
#include <vector>

#include "app/panel.h"
#include "app/singleton_component.h"

enum class DialogType { Message = 0, ConratMessage = 1, NoConnectionMessage = 2, ComingSoonMessage = 3 };

// Titled message dialogs. An empty text list shows the dialog's own default texts.
class MessagePanel : public ComponentBase<MessagePanel, SingletonComponent<MessagePanel, Panel>> {
public:
    virtual void ShowDialog(DialogType type, const std::vector<std::string>& texts) {
        (void)type, (void)texts;
        Active();
    }

    // ShowDialog on the instance, if there is one.
    static void Show(DialogType type, const std::vector<std::string>& texts = {}) {
        if (Instance != nullptr) {
            Instance->ShowDialog(type, texts);
        }
    }
    static Node* Shown() { return Instance != nullptr ? &Instance->node() : nullptr; }
};
