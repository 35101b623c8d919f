/*
 * Builds the three help dialogs and connects their buttons. The hint and skip cards share the
 * template BuildSpend, fed by the constants HINT and SKIP, while BuildStuck puts both offers on
 * one card through StuckOffer. Each builder adds the panel component first, then gives it pointers
 * to the badge, number and button it made, so that the panel can update them later. Build runs the
 * builders and hides the finished panels.
 */
#include "hud/help_dialogs.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "content/game_sprites.h"
#include "hud/hint_panel.h"
#include "hud/hint_panel_stuck.h"
#include "hud/skip_panel.h"
#include "interface/count_badge.h"
#include "interface/interface_kit.h"
#include "localisation/language_manager.h"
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
// The columns stand 2 * 74 = 148 apart, so buttons 128 wide leave a gap of 20 between them.
constexpr float STUCK_COLUMN_X = 74.0f;

// Follows the language: the text of `key`, from the start and after every change of language.
Text& Localise(Text& text, std::string_view key) {
    // The component gets its own string copy of the key, so the caller's view need not outlive
    // this call.
    text.node().AddComponent<LocalizedLabel>().key = std::string(key);
    text.text = LanguageManager::LookUp(key);
    return text;
}

// A coloured disc with the action's glyph, and the count of what is left on its corner.
CountBadge Disc(const InterfaceKit& kit, Node& card, const std::string& name, Vec2 at, float size, Color face,
                std::string_view icon) {
    // A corner radius of half the size makes the square a circle. Glyph and badge scale with it: a
    // disc of 96 gets a glyph of 57.6 and a badge 34.56 off on both axes.
    Node& disc = kit.Rounded(card, name, {at, {size, size}}, face, size * 0.5f, true).node();
    kit.Image(disc, "Icon", {{0.0f, 0.0f}, {size * 0.6f, size * 0.6f}}, Look::WHITE, icon);
    return CountBadge::Build(kit, disc, "Count", {size * 0.36f, size * 0.36f}, Look::BLUE);
}

// Returns the new panel component and hands back the card's node through `card`; callers hang the
// contents on the card, not on the panel's node.
template <class T>
T& OpenCard(const InterfaceKit& kit, Node& panels, const char* name, Vec2 size, Node*& card) {
    Node& node = kit.scene().CreateNode(name, &panels);
    T& panel = node.AddComponent<T>();
    card = &kit.DialogCard(node, size);
    return panel;
}

// The width comes from CARD_SIZE, 300 - 44 = 256, on the wider stuck card too. The label starts
// out empty because Localise fills it.
Text& Description(const InterfaceKit& kit, Node& card, float y, std::string_view key) {
    Text& text = kit.Label(card, "Description", {{0.0f, y}, {CARD_SIZE.x - 44.0f, 46.0f}}, "",
                           Look::BODY_SIZE, Look::INK_SOFT, false);
    return Localise(text, key);
}

// The note under the description when nothing is left to spend.
Node& EmptyNote(const InterfaceKit& kit, Node& card, std::string_view key) {
    // Sits between the description at -28 and the use button at -118; moving one of them means
    // checking the others.
    Text& text = kit.Label(card, "Empty Note", {{0.0f, -66.0f}, {CARD_SIZE.x - 44.0f, 22.0f}}, "",
                           Look::SMALL_SIZE, Look::RED);
    return Localise(text, key).node();
}

// What sets hints apart from skips wherever the dialogs offer them: the word in the names of their nodes
// ("Hint Panel", "Hint Disc", "Use Hint"), the disc's look and the texts.
struct Spending {
    std::string_view word;
    Color face;
    std::string_view icon;
    std::string_view titleKey;
    std::string_view descriptionKey;
    std::string_view emptyKey;
    std::string_view useKey;
};

// The members are views of string literals, which live as long as the program, so the constant can
// be passed around freely.
constexpr Spending HINT{"Hint",
                        Look::ORANGE,
                        Sprites::ICON_HINT,
                        "HintPanel_Title_Text",
                        "HintPanel_Description_Text",
                        "HintPanel_NoHint_Text",
                        "UseHint_Text"};
constexpr Spending SKIP{"Skip",
                        Look::PURPLE,
                        Sprites::ICON_SKIP,
                        "SkipPanel_Title_Text",
                        "SkipPanel_Description_Text",
                        "SkipPanel_NoSkip_Text",
                        "UseSkip_Text"};

// `T` must have the members icon, countText, emptyNote and useButton, which are filled in here,
// and `spend` is the method of `T` that the use button runs.
template <class T>
T& BuildSpend(const InterfaceKit& kit, Node& panels, const Spending& spending, void (T::*spend)()) {
    const std::string word(spending.word);
    Node* card = nullptr;
    auto& panel = OpenCard<T>(kit, panels, (word + " Panel").c_str(), CARD_SIZE, card);
    Localise(kit.CardTitle(*card, ""), spending.titleKey);
    kit.CloseButton(*card).onClick.AddListener([&panel] { panel.Close(); });
    const CountBadge count =
        Disc(kit, *card, word + " Disc", {0.0f, 50.0f}, DISC_SIZE, spending.face, spending.icon);
    Description(kit, *card, -28.0f, spending.descriptionKey);
    panel.icon = &count.node;
    panel.countText = &count.count;
    panel.emptyNote = &EmptyNote(kit, *card, spending.emptyKey);
    LabelledButton use =
        kit.TextButton(*card, "Use " + word, {{0.0f, -118.0f}, USE_BUTTON_SIZE}, Look::GREEN, "");
    Localise(use.label, spending.useKey);
    // `spend` is captured by value because the parameter is gone when the click comes. The panel
    // is captured by reference, so it has to live as long as its button.
    use.button.onClick.AddListener([&panel, spend] { (panel.*spend)(); });
    panel.useButton = &use.button;
    return panel;
}

// One side of the stuck offer: the disc with what is left, over the button that takes it.
struct Offer {
    CountBadge count;
    Button& button;
};

// Unlike BuildSpend this adds no empty note. `take` is moved into the button's listener, so each
// side brings its own action.
Offer StuckOffer(const InterfaceKit& kit, Node& card, const Spending& spending, float x,
                 std::function<void()> take) {
    const std::string word(spending.word);
    const CountBadge count =
        Disc(kit, card, word + " Disc", {x, 0.0f}, SMALL_DISC_SIZE, spending.face, spending.icon);
    LabelledButton use =
        kit.TextButton(card, "Use " + word, {{x, -104.0f}, STUCK_BUTTON_SIZE}, Look::GREEN, "", 17.0f);
    Localise(use.label, spending.useKey);
    use.button.onClick.AddListener(std::move(take));
    return {count, use.button};
}

HintPanel_Stuck& BuildStuck(const InterfaceKit& kit, Node& panels) {
    Node* card = nullptr;
    auto& panel = OpenCard<HintPanel_Stuck>(kit, panels, "Stuck Panel", STUCK_CARD_SIZE, card);
    Localise(kit.CardTitle(*card, ""), "StuckPanel_Title_Text");
    kit.CloseButton(*card).onClick.AddListener([&panel] { panel.Close(); });
    Description(kit, *card, 88.0f, "StuckPanel_Description_Text");

    const Offer hint = StuckOffer(kit, *card, HINT, -STUCK_COLUMN_X, [&panel] { panel.ShowHint(); });
    panel.hintIcon = &hint.count.node;
    panel.hintCountText = &hint.count.count;
    // Offer holds the button by reference, so this is the address of the button itself and not of
    // something inside the local `hint`.
    panel.hintButton = &hint.button;

    const Offer skip = StuckOffer(kit, *card, SKIP, STUCK_COLUMN_X, [&panel] { panel.Skip(); });
    panel.skipIcon = &skip.count.node;
    panel.skipCountText = &skip.count.count;
    panel.skipButton = &skip.button;
    return panel;
}

}  // namespace

HelpDialogs HelpDialogs::Build(const InterfaceKit& kit, Node& panels) {
    // Braced initialisers run from left to right, so the panels are created in the order hint,
    // skip, stuck, which must match the order of the members in HelpDialogs.
    HelpDialogs dialogs{BuildSpend(kit, panels, HINT, &HintPanel::UseHint),
                        BuildSpend(kit, panels, SKIP, &SkipPanel::UseSkip), BuildStuck(kit, panels)};
    for (Node* panel : {&dialogs.hint.node(), &dialogs.skip.node(), &dialogs.stuck.node()}) {
        panel->SetActive(false);
    }
    return dialogs;
}
