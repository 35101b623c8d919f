/*
 * Builds single sprites and texts for a draw list. A sprite opens a batch, adds four coloured
 * corners already mapped by the caller's transform and joins them into two triangles. Text is laid
 * out first, and the finished layout then goes to the text engine together with the list and the
 * key.
 */
#include "platform/render/draw_helpers.h"

#include "platform/core/affine2.h"

void AddSprite(DrawContext& context, SortKey key, std::string_view name, const Affine2& at, Vec2 centre,
               Vec2 size, Color top, Color bottom) {
    const SpriteFrame* frame = context.sprites.Find(name);
    // Without a frame the quad gets texture 0 and the full 0..1 range, so its vertex colours still
    // show.
    const Vec2 uvMin = frame != nullptr ? frame->uvMin : Vec2{};
    const Vec2 uvMax = frame != nullptr ? frame->uvMax : Vec2{1.0f, 1.0f};
    const Vec2 half = size * 0.5f;
    context.list.Begin(key, frame != nullptr ? frame->texture : 0);
    // Corners start at the top left, with y pointing up and v down. Centre (2, 1) and size (4, 2)
    // put the first corner at (0, 2) before `at` is applied.
    const int a = context.list.Vertex(at.Apply(centre + Vec2{-half.x, half.y}), top, uvMin);
    const int b = context.list.Vertex(at.Apply(centre + Vec2{half.x, half.y}), top, {uvMax.x, uvMin.y});
    const int c = context.list.Vertex(at.Apply(centre + Vec2{half.x, -half.y}), bottom, uvMax);
    const int d = context.list.Vertex(at.Apply(centre + Vec2{-half.x, -half.y}), bottom, {uvMin.x, uvMax.y});
    context.list.Triangle(a, b, c);
    context.list.Triangle(a, c, d);
}

TextStyle CentredBoldText(float size, Color color, HorizontalAlignment horizontal) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.bold = true;
    style.horizontal = horizontal;
    style.vertical = VerticalAlignment::Middle;
    return style;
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
