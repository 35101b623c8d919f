/*
 * Binds effect renderer types to the strings data files use; a class can be renamed in code while
 * its string stays.
 */
#include "platform/render/effect_render_components.h"

#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/component_registry.h"

void RegisterEffectRenderComponents(ComponentRegistry& registry) {
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<TrailRenderer>("TrailRenderer");
    registry.Register<ParticleSystem>("ParticleSystem");
}
