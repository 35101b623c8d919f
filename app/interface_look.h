#pragma once

#include "platform/core/color.h"

// The one look every panel and menu is built with: white rounded cards on a dimmed game, dark ink for
// text, saturated button faces with a darker lip under them, and a small set of type sizes.
namespace Look {
inline constexpr Color INK = Color::FromBytes(0x2B, 0x2D, 0x42);
inline constexpr Color INK_SOFT = Color::FromBytes(0x6B, 0x70, 0x86);
inline constexpr Color CARD = Color::FromBytes(0xFF, 0xFF, 0xFF);
inline constexpr Color CARD_TINT = Color::FromBytes(0xF2, 0xF4, 0xF8);
inline constexpr Color SHADOW = Color::FromBytes(0x1A, 0x1C, 0x2E, 0x48);
inline constexpr Color DIM = Color::FromBytes(0x14, 0x16, 0x28, 0x9C);
inline constexpr Color WHITE = Color::FromBytes(0xFF, 0xFF, 0xFF);
inline constexpr Color LOCKED = Color::FromBytes(0xB9, 0xBE, 0xCB);
inline constexpr Color LOCKED_DARK = Color::FromBytes(0x8D, 0x93, 0xA5);

inline constexpr Color GREEN = Color::FromBytes(0x4C, 0xBB, 0x47);
inline constexpr Color BLUE = Color::FromBytes(0x2F, 0x80, 0xED);
inline constexpr Color RED = Color::FromBytes(0xE9, 0x4F, 0x37);
inline constexpr Color ORANGE = Color::FromBytes(0xF7, 0x8C, 0x1F);
inline constexpr Color GOLD = Color::FromBytes(0xFF, 0xC2, 0x33);
inline constexpr Color PURPLE = Color::FromBytes(0x8E, 0x5C, 0xE0);
inline constexpr Color GREY = Color::FromBytes(0x8D, 0x93, 0xA5);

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
