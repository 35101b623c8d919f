#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/renderer.h"

// A picture from the sprite source, centred on its node and tinted by `color`. A sprite that cannot be
// found draws as a plain quad in `color` (and is reported once).
class SpriteRenderer : public ComponentBase<SpriteRenderer, Renderer> {
public:
    // A hundred sprite pixels make one world unit when no size is given.
    static constexpr float PIXELS_PER_UNIT = 100.0f;

    std::string sprite;
    Color color;
    // In world units; zero takes the sprite's own size.
    Vec2 size;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

    void Reflect(FieldVisitor& visitor) override;
    void Draw(DrawContext& context) const override;

private:
    const SpriteFrame* FindFrame(const SpriteSource& sprites) const;

    mutable bool reportedMissing_ = false;
};
