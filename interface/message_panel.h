#pragma once

#include <string>
#include <vector>

#include "base/dialog_type.h"
#include "base/singleton_component.h"
#include "interface/panel.h"
#include "platform/scene/ref.h"

class Dialog;

// Titled message dialogs, one per DialogType: the children of `content`, in that order. An empty text list
// shows the dialog's own default texts.
class MessagePanel : public ComponentBase<MessagePanel, SingletonComponent<MessagePanel, Panel>> {
public:
    Ref<Node> content;
    std::vector<Ref<Dialog>> dialogs;
    bool isInit = false;

    void Reflect(FieldVisitor& visitor) override;

    // Null for a type the panel has no dialog for.
    Dialog* GetDialog(DialogType type);
    virtual void ShowDialog(DialogType type, const std::vector<std::string>& texts);

    void Active() override;
    void Deactive() override;
    void Back() override { PlayClose(); }
    void Close() override;

    // ShowDialog on the instance, if there is one.
    static void Show(DialogType type, const std::vector<std::string>& texts = {}) {
        if (Instance != nullptr) {
            Instance->ShowDialog(type, texts);
        }
    }
    static Node* Shown() { return Instance != nullptr ? &Instance->node() : nullptr; }
};
