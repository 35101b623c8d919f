/*
 * Binds the label component to the name data files use.
 */
#include "platform/render/text_components.h"

#include "platform/render/text_label.h"
#include "platform/scene/component_registry.h"

void RegisterTextComponents(ComponentRegistry& registry) {
    registry.Register<TextLabel>("TextLabel");
}
