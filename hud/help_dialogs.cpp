#include "hud/help_dialogs.h"

#include <string>
#include <string_view>

#include "interface/count_badge.h"
#include "content/game_sprites.h"
#include "hud/hint_panel.h"
#include "hud/hint_panel_stuck.h"
#include "interface/interface_kit.h"
#include "localisation/language_manager.h"
#include "hud/skip_panel.h"
#include "localisation/localized_label.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr Vec2 CARD_SIZE{300.0f, 340.0f};
constexpr Vec2 STUCK_CARD_SIZE{324.0f, 350.0f};
constexpr float DISC_SIZE = 96.0f;
constexpr float SMALL_DISC_SIZE = 80.0f;
constexpr Vec2 USE_BUTTON_SIZE{200.0f, 54.0f};
constexpr Vec2 STUCK_BUTTON_SIZE{128.0f, 50.0f};
constexpr float STUCK_COLUMN_X = 74.0f;

// Follows the language: the text of `key`, from the start and after every change of language.
Text& Localise(Text& text, std::string_view key) {
    text.node().AddComponent<LocalizedLabel>().key = std::string(key);
    text.text = LanguageManager::LookUp(key);
    return text;
}

// A coloured disc with the action's glyph, and the count of what is left on its corner.
CountBadge Disc(const InterfaceKit& kit, Node& card, const std::string& name, Vec2 at, float size, Color face,
                std::string_view icon) {
    Node& disc = kit.Rounded(card, name, {at, {size, size}}, face, size * 0.5f, true).node();
    kit.Image(disc, "Icon", {{0.0f, 0.0f}, {size * 0.6f, size * 0.6f}}, Look::WHITE, icon);
    return CountBadge::Build(kit, disc, "Count", {size * 0.36f, size * 0.36f}, Look::BLUE);
}

template <class T>
T& OpenCard(const InterfaceKit& kit, Node& panels, const char* name, Vec2 size, Node*& card) {
    Node& node = kit.scene().CreateNode(name, &panels);
    T& panel = node.AddComponent<T>();
    card = &kit.DialogCard(node, size);
    return panel;
}

Text& Description(const InterfaceKit& kit, Node& card, float y, std::string_view key) {
    Text& text = kit.Label(card, "Description", {{0.0f, y}, {CARD_SIZE.x - 44.0f, 46.0f}}, "",
                           Look::BODY_SIZE, Look::INK_SOFT, false);
    return Localise(text, key);
}

// The note under the description when nothing is left to spend.
Node& EmptyNote(const InterfaceKit& kit, Node& card, std::string_view key) {
    Text& text = kit.Label(card, "Empty Note", {{0.0f, -66.0f}, {CARD_SIZE.x - 44.0f, 22.0f}}, "",
                           Look::SMALL_SIZE, Look::RED);
    return Localise(text, key).node();
}

HintPanel& BuildHint(const InterfaceKit& kit, Node& panels) {
    Node* card = nullptr;
    auto& panel = OpenCard<HintPanel>(kit, panels, "Hint Panel", CARD_SIZE, card);
    Localise(kit.CardTitle(*card, ""), "HintPanel_Title_Text");
    kit.CloseButton(*card).onClick.AddListener([&panel] { panel.Close(); });
    const CountBadge count =
        Disc(kit, *card, "Hint Disc", {0.0f, 50.0f}, DISC_SIZE, Look::ORANGE, Sprites::ICON_HINT);
    Description(kit, *card, -28.0f, "HintPanel_Description_Text");
    panel.icon = &count.node;
    panel.countText = &count.count;
    panel.emptyNote = &EmptyNote(kit, *card, "HintPanel_NoHint_Text");
    LabelledButton use =
        kit.TextButton(*card, "Use Hint", {{0.0f, -118.0f}, USE_BUTTON_SIZE}, Look::GREEN, "");
    Localise(use.label, "UseHint_Text");
    use.button.onClick.AddListener([&panel] { panel.UseHint(); });
    panel.useButton = &use.button;
    return panel;
}

SkipPanel& BuildSkip(const InterfaceKit& kit, Node& panels) {
    Node* card = nullptr;
    auto& panel = OpenCard<SkipPanel>(kit, panels, "Skip Panel", CARD_SIZE, card);
    Localise(kit.CardTitle(*card, ""), "SkipPanel_Title_Text");
    kit.CloseButton(*card).onClick.AddListener([&panel] { panel.Close(); });
    const CountBadge count =
        Disc(kit, *card, "Skip Disc", {0.0f, 50.0f}, DISC_SIZE, Look::PURPLE, Sprites::ICON_SKIP);
    Description(kit, *card, -28.0f, "SkipPanel_Description_Text");
    panel.icon = &count.node;
    panel.countText = &count.count;
    panel.emptyNote = &EmptyNote(kit, *card, "SkipPanel_NoSkip_Text");
    LabelledButton use =
        kit.TextButton(*card, "Use Skip", {{0.0f, -118.0f}, USE_BUTTON_SIZE}, Look::GREEN, "");
    Localise(use.label, "UseSkip_Text");
    use.button.onClick.AddListener([&panel] { panel.UseSkip(); });
    panel.useButton = &use.button;
    return panel;
}

HintPanel_Stuck& BuildStuck(const InterfaceKit& kit, Node& panels) {
    Node* card = nullptr;
    auto& panel = OpenCard<HintPanel_Stuck>(kit, panels, "Stuck Panel", STUCK_CARD_SIZE, card);
    Localise(kit.CardTitle(*card, ""), "StuckPanel_Title_Text");
    kit.CloseButton(*card).onClick.AddListener([&panel] { panel.Close(); });
    Description(kit, *card, 88.0f, "StuckPanel_Description_Text");

    const CountBadge hints = Disc(kit, *card, "Hint Disc", {-STUCK_COLUMN_X, 0.0f}, SMALL_DISC_SIZE,
                                  Look::ORANGE, Sprites::ICON_HINT);
    LabelledButton hint = kit.TextButton(*card, "Use Hint", {{-STUCK_COLUMN_X, -104.0f}, STUCK_BUTTON_SIZE},
                                         Look::GREEN, "", 17.0f);
    Localise(hint.label, "UseHint_Text");
    hint.button.onClick.AddListener([&panel] { panel.ShowHint(); });
    panel.hintIcon = &hints.node;
    panel.hintCountText = &hints.count;
    panel.hintButton = &hint.button;

    const CountBadge skips = Disc(kit, *card, "Skip Disc", {STUCK_COLUMN_X, 0.0f}, SMALL_DISC_SIZE,
                                  Look::PURPLE, Sprites::ICON_SKIP);
    LabelledButton skip = kit.TextButton(*card, "Use Skip", {{STUCK_COLUMN_X, -104.0f}, STUCK_BUTTON_SIZE},
                                         Look::GREEN, "", 17.0f);
    Localise(skip.label, "UseSkip_Text");
    skip.button.onClick.AddListener([&panel] { panel.Skip(); });
    panel.skipIcon = &skips.node;
    panel.skipCountText = &skips.count;
    panel.skipButton = &skip.button;
    return panel;
}

}  // namespace

HelpDialogs HelpDialogs::Build(const InterfaceKit& kit, Node& panels) {
    HelpDialogs dialogs{BuildHint(kit, panels), BuildSkip(kit, panels), BuildStuck(kit, panels)};
    for (Node* panel : {&dialogs.hint.node(), &dialogs.skip.node(), &dialogs.stuck.node()}) {
        panel->SetActive(false);
    }
    return dialogs;
}
