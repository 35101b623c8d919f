#pragma once

class ComponentRegistry;

// Makes the drawing components known to data files by their class names: Camera, SpriteRenderer,
// ShapeRenderer, OutlineRenderer.
void RegisterRenderComponents(ComponentRegistry& registry);
