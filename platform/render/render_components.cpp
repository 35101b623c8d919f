/*
 * Pairs each drawing component type with the string it is registered under; the strings are
 * written by hand, so renaming a class does not change them.
 */
#include "platform/render/render_components.h"

#include "platform/render/camera.h"
#include "platform/render/outline_renderer.h"
#include "platform/render/shape_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component_registry.h"

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<ShapeRenderer>("ShapeRenderer");
    registry.Register<OutlineRenderer>("OutlineRenderer");
}
