/*
 * Assembles the mode list: a full-size node with the manager, a scroll holding one card per basic
 * mode, and a title above. The manager is then given the scroll, its content and the title node.
 * The cards are not spaced out here.
 */
#include "menu/mode_list_builder.h"

#include "base/game_tables.h"
#include "interface/interface_kit.h"
#include "menu/mode_button_manager.h"
#include "menu/mode_card_builder.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace {

constexpr Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};

RectTransform& BuildCards(const InterfaceKit& kit, Node& scroll) {
    Node& cards = kit.Box(scroll, "Cards", {});
    auto& rect = *cards.GetComponent<RectTransform>();
    // Anchored to the top edge across the full width, with the pivot on top, so that a height set
    // later grows downwards. It is zero for now.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    // Creation order makes a card's child index equal its mode value.
    for (int mode = 0; mode < GameTables::TOTAL_BASIC_MODE; ++mode) {
        ModeCardBuilder::Build(kit, cards, static_cast<GameMode>(mode));
    }
    return rect;
}

}  // namespace

ModeButtonManager& ModeListBuilder::Build(const InterfaceKit& kit, Node& content) {
    Node& list = kit.Cover(content, "Mode List");
    auto& manager = list.AddComponent<ModeButtonManager>();

    // Made while switched off, so the scroll wakes with its content in place.
    Node& scroll = kit.Cover(list, "Scroll");
    scroll.SetActive(false);
    auto& catcher = scroll.AddComponent<UIImage>();
    // The image covers the whole scroll, gaps between cards included, without being seen.
    catcher.color = CLEAR;
    auto& scrollRect = scroll.AddComponent<ScrollRect>();
    scrollRect.content = &BuildCards(kit, scroll);
    scroll.SetActive(true);
    manager.sr = &scrollRect;
    manager.content = scrollRect.content;

    // Centred 32 below the top and 48 high, the title spans 8 to 56 of its 64-unit band.
    Text& title = kit.KeyLabel(list, "Title",
                               {{0.0f, -ModeButtonManager::TITLE_SPACE * 0.5f},
                                {300.0f, ModeButtonManager::TITLE_SPACE - 16.0f},
                                {0.5f, 1.0f}},
                               "ModeList_Title_Text", Look::TITLE_SIZE, Look::WHITE);
    title.outlineColor = {Look::INK.r, Look::INK.g, Look::INK.b, 0.45f};
    title.outlineWidth = 1.6f;
    manager.middle_mode_ani = &title.node();
    return manager;
}
