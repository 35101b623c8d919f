#pragma once

#include <string_view>

#include "platform/core/affine2.h"
#include "platform/core/color.h"
#include "platform/render/draw_helpers.h"
#include "platform/render/renderer.h"

// What the level objects' views share: pictures placed in a node's space, and the shades of a theme colour.
namespace ViewDrawing {

// A picture of the game's set `size` across, centred on `centre` in the space `at` maps to the world,
// shaded from `top` to `bottom`. A picture the set lacks draws as a plain quad.
inline void Picture(DrawContext& context, SortKey key, std::string_view name, const Affine2& at, Vec2 centre,
                    Vec2 size, Color top, Color bottom) {
    AddSprite(context, key, name, at, centre, size, top, bottom);
}
inline void Picture(DrawContext& context, SortKey key, std::string_view name, const Affine2& at, Vec2 centre,
                    Vec2 size, Color color) {
    Picture(context, key, name, at, centre, size, color, color);
}

// The colour moved `share` of the way to white (or black), its alpha kept.
Color Lighter(Color color, float share);
Color Darker(Color color, float share);
Color WithAlpha(Color color, float alpha);

}  // namespace ViewDrawing
