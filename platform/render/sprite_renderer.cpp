/*
 * Turns a sprite name and a few settings into one textured quad in the draw list. Each Draw looks
 * the name up again, settles the size and texture corners, then sends the quad's corners through
 * the node's world matrix.
 */
#include "platform/render/sprite_renderer.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/render/blend_mode_field.h"
#include "platform/scene/node.h"

void SpriteRenderer::Reflect(FieldVisitor& visitor) {
    Renderer::Reflect(visitor);
    visitor.Field("sprite", sprite);
    visitor.Field("color", color);
    visitor.Field("size", size);
    visitor.Field("flipX", flipX);
    visitor.Field("flipY", flipY);
    visitor.Enum("blend", blend, BLEND_MODE_NAMES);
}

const SpriteFrame* SpriteRenderer::FindFrame(const SpriteSource& sprites) const {
    // An empty name asks for a plain quad, so nothing is logged.
    if (sprite.empty()) {
        return nullptr;
    }
    const SpriteFrame* frame = sprites.Find(sprite);
    if (frame == nullptr && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Current().Error("No sprite '" + sprite + "' for '" + node().name + "'; drawing a plain quad");
    }
    return frame;
}

void SpriteRenderer::Draw(DrawContext& context) const {
    const SpriteFrame* frame = FindFrame(context.sprites);
    Vec2 drawn = size;
    // Only a size of zero both ways is replaced: a 200 by 50 picture becomes 2 by 0.5 units, and a
    // plain quad 1 by 1.
    if (drawn.x == 0.0f && drawn.y == 0.0f) {
        drawn = frame != nullptr
                    ? Vec2{static_cast<float>(frame->size.width), static_cast<float>(frame->size.height)} /
                          PIXELS_PER_UNIT
                    : Vec2{1.0f, 1.0f};
    }
    Vec2 uvMin = frame != nullptr ? frame->uvMin : Vec2{};
    Vec2 uvMax = frame != nullptr ? frame->uvMax : Vec2{1.0f, 1.0f};
    if (flipX) {
        // Swapping texture coordinates mirrors the picture while the corners, and so their
        // winding, stay as they are.
        std::swap(uvMin.x, uvMax.x);
    }
    if (flipY) {
        std::swap(uvMin.y, uvMax.y);
    }
    const Affine2 world = transform().WorldMatrix();
    const Vec2 half = drawn * 0.5f;
    // From the top left, as the texture's rows run.
    const Vec2 corners[4] = {world.Apply({-half.x, half.y}), world.Apply({half.x, half.y}),
                             world.Apply({half.x, -half.y}), world.Apply({-half.x, -half.y})};
    context.list.Begin(sortKey(), frame != nullptr ? frame->texture : 0, blend);
    context.list.Quad(corners, color, uvMin, uvMax);
}
