#pragma once

#include "platform/core/color.h"
#include "platform/render/renderer.h"

// Draws the outline of its node's shape while enabled, centred on the outline; the level shows it on
// blocks that cannot be cut. It sits just above the fills of the objects layer.
class OutlineRenderer : public ComponentBase<OutlineRenderer, Renderer> {
public:
    Color color{0.15f, 0.15f, 0.2f, 1.0f};
    float width = 0.06f;

    OutlineRenderer();
    void Reflect(FieldVisitor& visitor) override;
    void Draw(DrawContext& context) const override;
};
