/*
 * Picks one dialog out of a list by its type and opens it, with the panel around it as the frame.
 * The list is gathered from the children on the first lookup, so children added later are not
 * found. Switching the panel off switches its dialogs off too.
 */
#include "interface/message_panel.h"

#include "audio_fx/sound_manager.h"
#include "interface/back_button.h"
#include "interface/dialog.h"
#include "platform/scene/field_visitor.h"

void MessagePanel::Reflect(FieldVisitor& visitor) {
    visitor.Field("content", content);
}

Dialog* MessagePanel::GetDialog(DialogType type) {
    if (!isInit) {
        isInit = true;
        for (size_t i = 0; content && i < content->childCount(); ++i) {
            Dialog* dialog = content->GetChild(i)->GetComponent<Dialog>();
            if (dialog != nullptr) {
                dialog->messagePanel = this;
            }
            // A child without a Dialog still takes a slot: the type is the index, so skipping one
            // would shift those after it.
            dialogs.emplace_back(dialog);
        }
    }
    const auto index = static_cast<size_t>(type);
    return index < dialogs.size() ? dialogs[index].Get() : nullptr;
}

// A scene without the dialog still opens the panel, so whatever waits for it to close goes on.
void MessagePanel::ShowDialog(DialogType type, const std::vector<std::string>& texts) {
    if (Dialog* dialog = GetDialog(type)) {
        dialog->Show(texts);
    } else {
        Active();
    }
}

void MessagePanel::Active() {
    BackButton::Register(*this);
    node().SetActive(true);
}

void MessagePanel::Deactive() {
    for (const Ref<Dialog>& dialog : dialogs) {
        if (dialog) {
            dialog->node().SetActive(false);
        }
    }
    Panel::Deactive();
}

void MessagePanel::Close() {
    SoundManager::Play(SFX::clickSFX, 1.0f);
    // Back is only PlayClose here, so Panel's closing sound is not added to the click.
    Back();
    BackButton::Pop(*this);
}
