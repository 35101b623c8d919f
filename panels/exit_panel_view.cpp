/*
 * Lays out the exit dialog and ties it to the Exit panel through checked references, so a callback
 * that runs after the panel is gone does nothing. Stay goes through Close, while Quit leaves the
 * panel open.
 */
#include "panels/exit_panel_view.h"

#include <string>

#include "interface/interface_kit.h"
#include "interface/text_feed.h"
#include "panels/exit.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr Vec2 CARD_SIZE{304.0f, 260.0f};

}  // namespace

void ExitPanelView::Build(const InterfaceKit& kit, Exit& exit) {
    Node& card = kit.DialogCard(exit.node(), CARD_SIZE);
    kit.CardKeyTitle(card, "Exit_Title_Text");
    Text& message = kit.Label(card, "Exit Text", {{0.0f, 14.0f}, {CARD_SIZE.x - 44.0f, 90.0f}}, std::string(),
                              Look::BODY_SIZE, Look::INK_SOFT, false);
    message.wrap = true;
    // Read through a function because the text is only composed when the panel opens; a copy taken
    // now would miss it.
    message.node().AddComponent<TextFeed>().read = [exit = Ref<Exit>(&exit)] {
        return exit ? exit->text : std::string();
    };
    const Ref<Exit> panel(&exit);
    // The two buttons mirror each other at 72 from the middle: each spans 10 to 134, leaving 20
    // between them and 18 to the card's edge.
    kit.KeyButton(card, "Quit", {{-72.0f, 40.0f}, {124.0f, 46.0f}, {0.5f, 0.0f}}, Look::RED, "Exit_Quit_Text")
        .button.onClick.AddListener([panel] {
            if (panel) {
                panel->Quit();
            }
        });
    kit.KeyButton(card, "Stay", {{72.0f, 40.0f}, {124.0f, 46.0f}, {0.5f, 0.0f}}, Look::GREEN, "Exit_Stay_Text")
        .button.onClick.AddListener([panel] {
            if (panel) {
                panel->Close();
            }
        });
}
