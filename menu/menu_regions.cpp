/*
 * Places the menu's three bands by anchors, so they follow the canvas when it changes size. Build
 * first makes sure the menu has a rect, then adds the content and the two bars as its children and
 * returns references to them.
 */
#include "menu/menu_regions.h"

#include "interface/interface_kit.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace {

// A band as wide as the menu, of `height` at the top (y 1) or bottom (y 0), or everything between.
Node& Band(const InterfaceKit& kit, Node& menu, const char* name, float anchorY, float height) {
    Node& band = kit.Box(menu, name, {});
    auto& rect = *band.GetComponent<RectTransform>();
    rect.anchorMin = {0.0f, anchorY};
    rect.anchorMax = {1.0f, anchorY};
    rect.pivot = {0.5f, anchorY};
    rect.sizeDelta = {0.0f, height};
    return band;
}

}  // namespace

MenuRegions MenuRegions::Build(const InterfaceKit& kit, Node& menu) {
    if (menu.GetComponent<RectTransform>() == nullptr) {
        menu.AddComponent<RectTransform>().Stretch();
    }
    Node& content = kit.Cover(menu, "Content");
    auto& rect = *content.GetComponent<RectTransform>();
    // The content gives up 64 + 112 = 176 units of height and moves up (112 - 64) / 2 = 24. On a
    // canvas 1000 tall it spans 112 to 936.
    rect.sizeDelta = {0.0f, -(TOP_BAR_HEIGHT + BOTTOM_BAR_HEIGHT)};
    rect.anchoredPosition = {0.0f, (BOTTOM_BAR_HEIGHT - TOP_BAR_HEIGHT) * 0.5f};
    Node& topBar = Band(kit, menu, "Top Bar", 1.0f, TOP_BAR_HEIGHT);
    Node& bottomBar = Band(kit, menu, "Bottom Bar", 0.0f, BOTTOM_BAR_HEIGHT);
    return {topBar, content, bottomBar};
}
