/*
 * Adds a sprite to the draw list as a shaded quad, and makes lighter, darker or more transparent
 * versions of a colour. Picture finds the sprite's frame, maps the four corners through the node's
 * transform and joins them into two triangles.
 */
#include "level_objects/view_drawing.h"

#include "platform/render/color_math.h"

namespace ViewDrawing {

void Picture(DrawContext& context, SortKey key, std::string_view name, const Affine2& at, Vec2 centre,
             Vec2 size, Color top, Color bottom) {
    const SpriteFrame* frame = context.sprites.Find(name);
    // Without a frame the quad covers uv 0 to 1 on texture 0.
    const Vec2 uvMin = frame != nullptr ? frame->uvMin : Vec2{};
    const Vec2 uvMax = frame != nullptr ? frame->uvMax : Vec2{1.0f, 1.0f};
    const Vec2 half = size * 0.5f;
    context.list.Begin(key, frame != nullptr ? frame->texture : 0);
    // Corners run from top left to top right, bottom right and bottom left. The upper edge takes
    // uvMin.y, so v grows downwards while y grows upwards.
    const int a = context.list.Vertex(at.Apply(centre + Vec2{-half.x, half.y}), top, uvMin);
    const int b = context.list.Vertex(at.Apply(centre + Vec2{half.x, half.y}), top, {uvMax.x, uvMin.y});
    const int c = context.list.Vertex(at.Apply(centre + Vec2{half.x, -half.y}), bottom, uvMax);
    const int d = context.list.Vertex(at.Apply(centre + Vec2{-half.x, -half.y}), bottom, {uvMin.x, uvMax.y});
    // Both triangles share the diagonal from a to c and the same winding.
    context.list.Triangle(a, b, c);
    context.list.Triangle(a, c, d);
}

Color Lighter(Color color, float share) {
    return WithAlpha(LerpColor(color, {1.0f, 1.0f, 1.0f, 1.0f}, share), color.a);
}

Color Darker(Color color, float share) {
    return WithAlpha(LerpColor(color, {0.0f, 0.0f, 0.0f, 1.0f}, share), color.a);
}

Color WithAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace ViewDrawing
