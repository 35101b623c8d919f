/*
 * Lists the screens on show by walking the active part of the scene tree in drawing order, then
 * reading the collected names backwards so that the topmost comes first.
 */
#include "tools/shown_screens.h"

#include <vector>

#include "economy/present_box.h"
#include "hud/game_ui.h"
#include "interface/message_panel.h"
#include "interface/panel.h"
#include "menu/level_button_manager.h"
#include "menu/mode_button_manager.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace {

bool IsScreen(const Node& node) {
    return node.GetComponent<Panel>() != nullptr || node.GetComponent<PresentBox>() != nullptr ||
           node.GetComponent<GameUI>() != nullptr || node.GetComponent<ModeButtonManager>() != nullptr ||
           node.GetComponent<LevelButtonManager>() != nullptr;
}

std::string ScreenName(const Node& node) {
    if (node.GetComponent<MessagePanel>() == nullptr) {
        return node.name;
    }
    const Node* content = node.GetComponent<MessagePanel>()->content.Get();
    // A message panel is told apart by the first active child of its content; without content or
    // an active child, the node's name stands alone.
    for (size_t i = 0; content != nullptr && i < content->childCount(); ++i) {
        if (const Node* dialog = content->GetChild(i); dialog->activeSelf()) {
            return node.name + " (" + dialog->name + ")";
        }
    }
    return node.name;
}

// In drawing order: later roots and later children are drawn over earlier ones.
void Collect(const Node& node, std::vector<std::string>& shown) {
    // An inactive node hides its whole subtree. As the walk starts at the roots, testing each
    // node's own flag is enough.
    if (!node.activeSelf()) {
        return;
    }
    if (IsScreen(node)) {
        shown.push_back(ScreenName(node));
    }
    for (size_t i = 0; i < node.childCount(); ++i) {
        Collect(*node.GetChild(i), shown);
    }
}

}  // namespace

std::string ShownScreens(const Scene& scene) {
    std::vector<std::string> shown;
    for (size_t i = 0; i < scene.rootCount(); ++i) {
        Collect(*scene.GetRoot(i), shown);
    }
    std::string text;
    // Collected as A, then B drawn over it, the result is "B, A".
    for (auto name = shown.rbegin(); name != shown.rend(); ++name) {
        text += (text.empty() ? "" : ", ") + *name;
    }
    return text.empty() ? "(none)" : text;
}
