#pragma once

class ComponentRegistry;

// Makes the effect renderers known to data files by their class names: LineRenderer, TrailRenderer,
// ParticleSystem.
void RegisterEffectRenderComponents(ComponentRegistry& registry);
