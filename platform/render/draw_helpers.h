#pragma once

#include <optional>
#include <string_view>

#include "platform/core/affine2.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/renderer.h"
#include "platform/render/text/text_layout.h"
#include "platform/render/text_engine.h"

// Drawing a picture or a text at a place, for renderers that compose several of them (panels, screens).
// Both start a batch of their own with `key`.

// The named picture `size` across, centred on `centre` in the space `at` maps to, shaded from `top` to
// `bottom`; a plain quad when there is no such picture.
void AddSprite(DrawContext& context, SortKey key, std::string_view name, const Affine2& at, Vec2 centre,
               Vec2 size, Color top, Color bottom);
inline void AddSprite(DrawContext& context, SortKey key, std::string_view name, Vec2 centre, Vec2 size,
                      Color color) {
    AddSprite(context, key, name, Affine2{}, centre, size, color, color);
}

// Bold text of one line height `size`, centred both ways on its place: the style of titles and buttons.
TextStyle CentredBoldText(float size, Color color,
                          HorizontalAlignment horizontal = HorizontalAlignment::Center);

// The text laid out by `style` around `at`; nothing without a text engine. Returns the laid out size.
Vec2 AddText(DrawContext& context, SortKey key, std::string_view text, const TextStyle& style, Vec2 at,
             const std::optional<TextOutline>& outline = std::nullopt);
