#include "platform/render/draw_helpers.h"

#include "platform/core/affine2.h"

void AddSprite(DrawContext& context, SortKey key, std::string_view name, Vec2 centre, Vec2 size,
               Color color) {
    const SpriteFrame* frame = context.sprites.Find(name);
    context.list.Begin(key, frame != nullptr ? frame->texture : 0);
    const Vec2 half = size * 0.5f;
    const Vec2 corners[4] = {centre + Vec2{-half.x, half.y}, centre + half, centre + Vec2{half.x, -half.y},
                             centre - half};
    if (frame != nullptr) {
        context.list.Quad(corners, color, frame->uvMin, frame->uvMax);
    } else {
        context.list.Quad(corners, color);
    }
}

Vec2 AddText(DrawContext& context, SortKey key, std::string_view text, const TextStyle& style, Vec2 at,
             const std::optional<TextOutline>& outline) {
    if (context.text == nullptr) {
        return {};
    }
    TextEngine& engine = *context.text;
    const TextLayoutResult layout = engine.Layout(text, style, engine.PixelsPerUnit(true));
    engine.AddToDrawList(context.list, layout, Affine2::FromTRS(at, 0.0f, {1.0f, 1.0f}), key, outline);
    return layout.size;
}
