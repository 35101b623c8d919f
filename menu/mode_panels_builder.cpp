/*
 * Builds two mode dialogs and a banner, each as a node under the given parent with its panel
 * component wired to the parts it will fill in. Both dialogs come from one shared layout, and each
 * caller then copies the handles it needs into its own panel and connects the buttons to OnAccept
 * and OnCancel. The banner has no buttons and takes a slide-in animation instead. Texts are
 * created empty, so the panels have to supply the words.
 */
#include "menu/mode_panels_builder.h"

#include "content/game_sprites.h"
#include "interface/interface_kit.h"
#include "menu/confirm_purchase_panel.h"
#include "panels/mode_unlocked_panel.h"
#include "panels/special_level_panel.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/panel_animations.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr Vec2 DIALOG{300.0f, 312.0f};
constexpr float DISC = 84.0f;
constexpr float DISC_Y = 58.0f;
// The rows stack without touching: the disc ends at 58 - 42 = 16, the message spans 10 to -62, and
// the action button starts at -84.
constexpr float DESCRIPTION_Y = -26.0f;
constexpr Vec2 DESCRIPTION{264.0f, 72.0f};
constexpr Vec2 ACTION{210.0f, 50.0f};
// Measured up from the bottom edge: -156 + 22 + 25 = -109, which leaves 22 units under the button.
constexpr float ACTION_Y = -DIALOG.y * 0.5f + 22.0f + ACTION.y * 0.5f;
constexpr float BANNER_Y = 110.0f;
constexpr float BANNER_HEIGHT = 70.0f;

// Carries the parts from the shared layout to the caller. It is only a local there; the references
// lead to parts of the scene tree.
struct ModeDialog {
    Node& card;
    Text& title;
    UIImage& disc;
    UIImage& icon;
    Text& description;
    LabelledButton action;
    Button& close;
};

// The shared look of both mode dialogs: title, the mode's picture on a disc of its colour, a message and
// one wide button.
ModeDialog BuildModeDialog(const InterfaceKit& kit, Node& panel, const char* actionName) {
    Node& card = kit.DialogCard(panel, DIALOG);
    Text& title = kit.CardTitle(card, "");
    Button& close = kit.CloseButton(card);
    // Half the side as radius makes a circle. The blue is a starting colour, as the panel gets a
    // handle to the disc.
    UIImage& disc =
        kit.Rounded(card, "Icon Disc", {{0.0f, DISC_Y}, {DISC, DISC}}, Look::BLUE, DISC * 0.5f, true);
    UIImage& icon = kit.Image(disc.node(), "Icon", {{0.0f, 0.0f}, {DISC * 0.74f, DISC * 0.74f}}, Look::WHITE);
    Text& description = kit.Label(card, "Description", {{0.0f, DESCRIPTION_Y}, DESCRIPTION}, "",
                                  Look::BODY_SIZE, Look::INK, false);
    LabelledButton action = kit.TextButton(card, actionName, {{0.0f, ACTION_Y}, ACTION}, Look::GREEN, "");
    return {card, title, disc, icon, description, action, close};
}

// A band across the whole width of the screen.
UIImage& Across(const InterfaceKit& kit, Node& parent, const char* name, float y, Color color) {
    // The width of 0 is added to the span between the anchors, so once these are 0 and 1 the band
    // is as wide as its parent. Until then it has no width.
    UIImage& band = kit.Image(parent, name, {{0.0f, y}, {0.0f, BANNER_HEIGHT}}, color);
    auto& rect = *band.node().GetComponent<RectTransform>();
    rect.anchorMin = {0.0f, 0.5f};
    rect.anchorMax = {1.0f, 0.5f};
    return band;
}

}  // namespace

ConfirmPurchasePanel& ModePanelsBuilder::ModeLock(const InterfaceKit& kit, Node& panels) {
    Node& node = kit.scene().CreateNode("Mode Lock", &panels);
    auto& panel = node.AddComponent<ConfirmPurchasePanel>();
    const ModeDialog dialog = BuildModeDialog(kit, node, "Go Play");
    panel.titleText = &dialog.title;
    panel.descriptionText = &dialog.description;
    panel.buyButtonText = &dialog.action.label;
    panel.iconImage = &dialog.icon;
    panel.panelImage = &dialog.disc;
    panel.b = &dialog.action.button;
    // Copied in the order of the sprite table, which the mode cards index by mode value, so an
    // index means the same mode in both places.
    panel.modeIconAvailable.assign(Sprites::MODE_ICONS.begin(), Sprites::MODE_ICONS.end());
    // The listeners hold a plain reference to the panel. That works because the buttons sit below
    // the panel's own node; a button moved elsewhere could outlive it.
    dialog.action.button.onClick.AddListener([&panel] { panel.OnAccept(); });
    dialog.close.onClick.AddListener([&panel] { panel.OnCancel(); });
    return panel;
}

ModeUnlockedPanel& ModePanelsBuilder::ModeUnlocked(const InterfaceKit& kit, Node& panels) {
    Node& node = kit.scene().CreateNode("Mode Unlocked", &panels);
    auto& panel = node.AddComponent<ModeUnlockedPanel>();
    const ModeDialog dialog = BuildModeDialog(kit, node, "Play New Mode");
    panel.titleText = &dialog.title;
    panel.descriptionText = &dialog.description;
    panel.acceptText = &dialog.action.label;
    panel.iconImage = &dialog.icon;
    panel.iconPanel = &dialog.disc;
    // Both dialogs take their close button from the same kit call, so without this name the two
    // could not be told apart.
    dialog.close.name = "Mode Unlocked Close";
    dialog.action.button.onClick.AddListener([&panel] { panel.OnAccept(); });
    dialog.close.onClick.AddListener([&panel] { panel.OnCancel(); });
    return panel;
}

SpecialLevelPanel& ModePanelsBuilder::SpecialLevel(const InterfaceKit& kit, Node& panels) {
    Node& node = kit.scene().CreateNode("Special Level", &panels);
    // The bands stretch between the edges of this node, so it must itself fill its parent for them
    // to reach across.
    node.AddComponent<RectTransform>().Stretch();
    auto& panel = node.AddComponent<SpecialLevelPanel>();
    PanelAnimations::Attach(node, PanelAnimations::SlideIn(PanelAnimations::Side::Left, 120.0f));
    // Created before the ribbon, so that it comes first among the siblings, and lowered by the lip
    // so that its edge shows below.
    Across(kit, node, "Ribbon Shadow", BANNER_Y - Look::LIP, Look::SHADOW);
    UIImage& ribbon = Across(kit, node, "Ribbon", BANNER_Y, Look::BLUE);
    // A child of the ribbon, so the text keeps its place on it when the ribbon moves.
    Text& text = kit.Label(ribbon.node(), "Text", {{0.0f, 0.0f}, {320.0f, BANNER_HEIGHT - 16.0f}}, "",
                           Look::TITLE_SIZE + 6.0f, Look::WHITE);
    text.outlineColor = {Look::INK.r, Look::INK.g, Look::INK.b, 0.4f};
    text.outlineWidth = 2.0f;
    panel.text = &text;
    panel.panel = &ribbon;
    return panel;
}
