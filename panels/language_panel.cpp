/*
 * Draws one button per language and applies the choice through the picker. Button order, picker
 * index and NATIVE_NAMES must agree, because only the index travels from a tap to Choose.
 */
#include "panels/language_panel.h"

#include <string>

#include "base/dialog_type.h"
#include "interface/interface_kit.h"
#include "interface/message_panel.h"
#include "panels/settings.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"

namespace {

constexpr float BUTTON_HEIGHT = 48.0f;
constexpr float BUTTON_GAP = 10.0f;
// The height follows the number of languages: 110 + 5 * 58 = 400.
constexpr Vec2 CARD_SIZE{292.0f, 110.0f + LanguagePanel::NATIVE_NAMES.size() * (BUTTON_HEIGHT + BUTTON_GAP)};

}  // namespace

void LanguagePanel::Init() {
    Panel::Init();
    picker_.Init(NATIVE_NAMES.size());
}

void LanguagePanel::Choose(size_t index) {
    if (index >= picker_.buttons().size()) {
        return;
    }
    const auto outcome = picker_.Select(picker_.buttons()[index]);
    // Closes whatever the outcome; an empty one ends here, with no flag update and no message.
    Close();
    if (!outcome) {
        return;
    }
    if (Settings::Instance != nullptr) {
        Settings::Instance->SetLanguage();
    }
    MessagePanel::Show(DialogType::Message, {outcome->title, outcome->message});
}

void LanguagePanel::Build(const InterfaceKit& kit) {
    Node& card = kit.DialogCard(node(), CARD_SIZE);
    kit.CardKeyTitle(card, "Settings_Language_Text");
    kit.CloseButton(card).onClick.AddListener([panel = Ref<LanguagePanel>(this)] {
        if (panel) {
            panel->Close();
        }
    });
    for (size_t index = 0; index < NATIVE_NAMES.size(); ++index) {
        // Centres counted down from the card's top: -84 - 24 = -108 for the first, -340 for the
        // fifth, whose lower edge at -364 leaves 36 units.
        const float y = -84.0f - static_cast<float>(index) * (BUTTON_HEIGHT + BUTTON_GAP) - BUTTON_HEIGHT * 0.5f;
        const std::string name(NATIVE_NAMES[index]);
        LabelledButton button =
            kit.TextButton(card, name, {{0.0f, y}, {200.0f, BUTTON_HEIGHT}, {0.5f, 1.0f}}, Look::BLUE, name);
        // The index is captured by value, since the loop variable is gone when the tap comes.
        button.button.onClick.AddListener([panel = Ref<LanguagePanel>(this), index] {
            if (panel) {
                panel->Choose(index);
            }
        });
    }
}
