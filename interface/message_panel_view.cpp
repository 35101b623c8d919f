/*
 * Builds a single card holding four dialogs on top of each other, all hidden, and one OK button
 * shared by them. The labels are created empty and follow their dialog's `texts` through a
 * TextFeed, so a change of those strings is enough to change what is drawn.
 */
#include "interface/message_panel_view.h"

#include <string>
#include <utility>
#include <vector>

#include "interface/dialog.h"
#include "interface/interface_kit.h"
#include "interface/message_panel.h"
#include "interface/text_feed.h"
#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

constexpr Vec2 CARD_SIZE{304.0f, 248.0f};

struct DialogLook {
    const char* name;
    std::vector<std::string> keys;
    Color titleColor;
};

// Label `index` of the dialog mirrors the dialog's text of that place.
void Mirror(Text& label, Dialog& dialog, size_t index) {
    // The feed holds a Ref and tests it on each read, so a lost dialog or a missing text gives an
    // empty label.
    label.node().AddComponent<TextFeed>().read = [dialog = Ref<Dialog>(&dialog), index] {
        return dialog && index < dialog->texts.size() ? dialog->texts[index] : std::string();
    };
}

}  // namespace

void MessagePanelView::Build(const InterfaceKit& kit, MessagePanel& panel) {
    Node& card = kit.DialogCard(panel.node(), CARD_SIZE);
    Node& content = kit.Cover(card, "Content");
    panel.content = &content;
    // MessagePanel finds a dialog by child position, so these rows must stay in DialogType order.
    const DialogLook dialogs[] = {
        {"Message", {"message_text", "Message_Description_Text"}, Look::INK},
        {"Congrat", {"Daily_Finish_Level_Congrat", "Congrat_Description_Text"}, Look::ORANGE},
        {"No Connection", {"NoConnection_Title_Text", "NoConnection_Description_Text"}, Look::RED},
        {"Coming Soon", {"ComingSoon_Title_Text", "ComingSoon_Description_Text"}, Look::PURPLE},
    };
    for (const DialogLook& look : dialogs) {
        Node& node = kit.Cover(content, look.name);
        auto& dialog = node.AddComponent<Dialog>();
        dialog.keys = look.keys;
        // One slot per key, here two: the title mirrors slot 0 and the message slot 1.
        dialog.texts.resize(look.keys.size());
        Text& title = kit.CardTitle(node, std::string(), look.titleColor);
        Mirror(title, dialog, 0);
        // 304 - 44 gives a width of 260, which leaves 22 units free on either side of the card.
        Text& message = kit.Label(node, "Message Text", {{0.0f, 14.0f}, {CARD_SIZE.x - 44.0f, 96.0f}},
                                  std::string(), Look::BODY_SIZE, Look::INK_SOFT, false);
        message.wrap = true;
        Mirror(message, dialog, 1);
        node.SetActive(false);
    }
    // The button belongs to the card and not to a dialog, so it stays while the dialogs change.
    LabelledButton ok = kit.KeyButton(card, "OK", {{0.0f, 40.0f}, {150.0f, 46.0f}, {0.5f, 0.0f}}, Look::GREEN,
                                      "OK_Text");
    ok.button.onClick.AddListener([panel = Ref<MessagePanel>(&panel)] {
        if (panel) {
            panel->Close();
        }
    });
}
