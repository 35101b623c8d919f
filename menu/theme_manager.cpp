/*
 * Passes a mode change on to the registered elements, then swaps the decoration groups. Mode
 * groups and event groups are switched independently, so changing one leaves the other as it was.
 */
#include "menu/theme_manager.h"

#include <algorithm>

#include "menu/ui_component.h"

namespace {

// Hides every group but `shown` (empty groups are left alone), then shows `shown` if it exists.
void ShowOnly(const std::vector<ModeThemeComponent>& groups, int shown) {
    for (size_t i = 0; i < groups.size(); ++i) {
        if (static_cast<int>(i) != shown && !groups[i].IsEmpty()) {
            groups[i].Hide();
        }
    }
    // Showing comes after hiding, so a node listed in two groups ends up visible. An index outside
    // the list, such as -1, leaves all groups hidden.
    if (shown >= 0 && static_cast<size_t>(shown) < groups.size()) {
        groups[static_cast<size_t>(shown)].Show();
    }
}

}  // namespace

void ThemeManager::Init() {
    for (const Ref<UIComponent>& component : components) {
        if (UIComponent* element = component.Get()) {
            element->SetUp();
        }
    }
}

// A second registration of the same element is ignored. Add does not set the element up, so one
// added after Init needs another Init.
void ThemeManager::Add(UIComponent& component) {
    if (std::ranges::none_of(components,
                             [&](const Ref<UIComponent>& known) { return known.Get() == &component; })) {
        components.emplace_back(&component);
    }
}

void ThemeManager::ChangeTheme(int mode) {
    for (const Ref<UIComponent>& component : components) {
        if (UIComponent* element = component.Get()) {
            element->Change(mode);
        }
    }
    if (!themeComponents.empty()) {
        ShowOnly(themeComponents, mode);
    }
}

void ThemeManager::SetEvent(int mode) {
    ShowOnly(componentsForTheme, mode);
}
