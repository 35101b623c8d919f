#pragma once

#include "content/sprites/palette.h"
#include "platform/core/color.h"

// The one look every panel and menu is built with, in the pictures' palette: white rounded cards on a dimmed game, dark ink for
// text, saturated button faces with a darker lip under them, and a small set of type sizes.
namespace Look {
inline constexpr Color INK = Palette::INK;
inline constexpr Color INK_SOFT = Color::FromBytes(0x6B, 0x70, 0x86);
inline constexpr Color CARD = Color::FromBytes(0xFF, 0xFF, 0xFF);
inline constexpr Color CARD_TINT = Color::FromBytes(0xF2, 0xF4, 0xF8);
inline constexpr Color SHADOW = Color::FromBytes(0x1A, 0x1C, 0x2E, 0x48);
inline constexpr Color DIM = Color::FromBytes(0x14, 0x16, 0x28, 0x9C);
inline constexpr Color WHITE = Palette::WHITE;
inline constexpr Color LOCKED = Palette::GREY;
inline constexpr Color LOCKED_DARK = Palette::DARK_GREY;

inline constexpr Color GREEN = Palette::GREEN;
inline constexpr Color BLUE = Palette::BLUE;
inline constexpr Color RED = Palette::RED;
inline constexpr Color ORANGE = Palette::ORANGE;
inline constexpr Color GOLD = Palette::GOLD;
inline constexpr Color PURPLE = Palette::PURPLE;
inline constexpr Color GREY = Palette::DARK_GREY;

// Type sizes in canvas units (the canvas is 360 wide).
inline constexpr float TITLE_SIZE = 26.0f;
inline constexpr float HEADING_SIZE = 20.0f;
inline constexpr float BODY_SIZE = 16.0f;
inline constexpr float BUTTON_SIZE = 19.0f;
inline constexpr float SMALL_SIZE = 13.0f;

inline constexpr float CARD_RADIUS = 22.0f;
inline constexpr float BUTTON_RADIUS = 14.0f;
// How far a button's lip and a card's shadow show below them.
inline constexpr float LIP = 4.0f;

// A face colour made darker by `amount` (0..1), for lips, rims and pressed looks.
constexpr Color Darker(Color color, float amount = 0.22f) {
    return {color.r * (1.0f - amount), color.g * (1.0f - amount), color.b * (1.0f - amount), color.a};
}
// A face colour made lighter by `amount` (0..1) towards white.
constexpr Color Lighter(Color color, float amount = 0.25f) {
    return {color.r + (1.0f - color.r) * amount, color.g + (1.0f - color.g) * amount,
            color.b + (1.0f - color.b) * amount, color.a};
}
}  // namespace Look
