#pragma once

#include <vector>

#include "base/singleton_component.h"
#include "menu/mode_theme_component.h"
#include "platform/scene/ref.h"

class UIComponent;

// Re-skins the registered interface elements for a mode and shows the decorations of one mode (or one
// event) while hiding the others.
class ThemeManager : public ComponentBase<ThemeManager, SingletonComponent<ThemeManager>> {
public:
    std::vector<Ref<UIComponent>> components;
    // Indexed by mode.
    std::vector<ModeThemeComponent> themeComponents;
    // Indexed by event.
    std::vector<ModeThemeComponent> componentsForTheme;

    void Start() override { Init(); }

    // Fills the empty slots of every registered element with its present look.
    void Init();
    void Add(UIComponent& component);
    void ChangeTheme(int mode);
    void SetEvent(int mode);
};
