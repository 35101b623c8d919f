/*
 * Ties component types to the names that files use for them, so renaming a string here would leave
 * existing files naming an unknown component.
 */
#include "shell/game_components.h"

#include "level/level_components.h"
#include "menu/menu_transition.h"
#include "menu/title_openning.h"
#include "platform/scene/component_registry.h"
#include "shell/loading_transition.h"

void RegisterGameComponents(ComponentRegistry& registry) {
    RegisterLevelComponents(registry);
    registry.Register<TitleOpenning>("TitleOpenning");
    registry.Register<LoadingTransition>("LoadingTransition");
    registry.Register<MenuTransition>("MenuTransition");
}
