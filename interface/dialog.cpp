/*
 * Fills the labels, then opens the owning message panel, the dialog's own node and a sound. Close
 * passes on to the panel and leaves this node as it is.
 */
#include "interface/dialog.h"

#include <algorithm>

#include "audio_fx/sound_manager.h"
#include "interface/message_panel.h"
#include "localisation/language_manager.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/node.h"

void Dialog::Reflect(FieldVisitor& visitor) {
    visitor.Field("texts", texts);
    visitor.Field("keys", keys);
    visitor.Field("messagePanel", messagePanel);
}

void Dialog::Show(const std::vector<std::string>& args) {
    if (!args.empty()) {
        // Copies as many as both lists hold and never resizes texts. With two labels and one
        // argument, label 1 keeps its earlier text.
        std::copy_n(args.begin(), std::min(args.size(), texts.size()), texts.begin());
    } else {
        for (size_t i = 0; i < texts.size(); ++i) {
            // A label without a key shows MISSING_TEXT, as does a key passed to LookUp with that
            // fallback if it finds nothing.
            texts[i] = i < keys.size() ? LanguageManager::LookUp(keys[i], MISSING_TEXT) : MISSING_TEXT;
        }
    }
    if (messagePanel) {
        messagePanel->Active();
    }
    node().SetActive(true);
    // The sound depends on the node's name, so renaming "Congrat" changes it.
    SoundManager::Play(node().name == "Congrat" ? SFX::congrat : SFX::message, SOUND_VOLUME);
}

void Dialog::Close() {
    if (messagePanel) {
        messagePanel->Close();
    }
}
