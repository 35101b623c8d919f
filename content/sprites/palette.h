/*
 * Compile-time colour constants that the painters share, written as red, green, blue and, where
 * given, alpha bytes. A hue's light, plain and dark entries are picked in pairs for vertical
 * gradients, light at the top, while INK and SHADOW form the edge and drop shadow in PaintIcon.
 * Changing a value here repaints every picture that names it, so a shade needed by one picture is
 * better kept beside its painter.
 */
#pragma once

#include "platform/core/color.h"

// The one palette every picture is painted from: warm, saturated colours, each with a light and a dark
// shade, and one dark ink for outlines.
namespace Palette {
inline constexpr Color INK = Color::FromBytes(0x2B, 0x2D, 0x42);
// The same three channels as INK at alpha 0x50, 80 of 255 or about 31 percent, so shadows stay in
// the tone of the outlines. Change the two together.
inline constexpr Color SHADOW = Color::FromBytes(0x2B, 0x2D, 0x42, 0x50);
inline constexpr Color WHITE = Color::FromBytes(0xFF, 0xFF, 0xFF);
// Alpha is zero but the colour channels stay white, so a fade towards it does not head for black.
inline constexpr Color CLEAR_WHITE = Color::FromBytes(0xFF, 0xFF, 0xFF, 0x00);
// White at 176 of 255, about 69 percent: the highlight lets some of the colour beneath show
// through, so it has to be painted after the surface it lies on.
inline constexpr Color GLOSS = Color::FromBytes(0xFF, 0xFF, 0xFF, 0xB0);
inline constexpr Color LIGHT_GREY = Color::FromBytes(0xE6, 0xE8, 0xEF);
inline constexpr Color GREY = Color::FromBytes(0xB9, 0xBE, 0xCB);
inline constexpr Color DARK_GREY = Color::FromBytes(0x8D, 0x93, 0xA5);
inline constexpr Color CREAM = Color::FromBytes(0xFF, 0xF3, 0xD6);

// Metals keep three steps because a medal uses all of them: light to plain on its face, plain to
// dark on the ring around it.
inline constexpr Color GOLD_LIGHT = Color::FromBytes(0xFF, 0xE0, 0x66);
inline constexpr Color GOLD = Color::FromBytes(0xFF, 0xC2, 0x33);
inline constexpr Color GOLD_DARK = Color::FromBytes(0xE0, 0x8E, 0x1B);
inline constexpr Color SILVER_LIGHT = Color::FromBytes(0xF1, 0xF4, 0xF8);
inline constexpr Color SILVER = Color::FromBytes(0xC9, 0xD0, 0xDB);
inline constexpr Color SILVER_DARK = Color::FromBytes(0x94, 0x9D, 0xAE);
inline constexpr Color BRONZE_LIGHT = Color::FromBytes(0xF2, 0xB0, 0x7A);
inline constexpr Color BRONZE = Color::FromBytes(0xD9, 0x83, 0x4A);
inline constexpr Color BRONZE_DARK = Color::FromBytes(0xA8, 0x5A, 0x2A);

inline constexpr Color RED_LIGHT = Color::FromBytes(0xFF, 0x7B, 0x6B);
inline constexpr Color RED = Color::FromBytes(0xE9, 0x4F, 0x37);
inline constexpr Color RED_DARK = Color::FromBytes(0xB8, 0x35, 0x27);
inline constexpr Color PINK_LIGHT = Color::FromBytes(0xFF, 0x8F, 0xAB);
inline constexpr Color PINK = Color::FromBytes(0xF1, 0x4B, 0x7A);
inline constexpr Color ORANGE_LIGHT = Color::FromBytes(0xFF, 0xB8, 0x5C);
inline constexpr Color ORANGE = Color::FromBytes(0xF7, 0x8C, 0x1F);
inline constexpr Color ORANGE_DARK = Color::FromBytes(0xC9, 0x65, 0x10);
inline constexpr Color GREEN_LIGHT = Color::FromBytes(0x9B, 0xE5, 0x6A);
inline constexpr Color GREEN = Color::FromBytes(0x4C, 0xBB, 0x47);
inline constexpr Color GREEN_DARK = Color::FromBytes(0x2E, 0x8A, 0x3A);
inline constexpr Color TEAL_LIGHT = Color::FromBytes(0x6B, 0xE3, 0xD3);
inline constexpr Color TEAL = Color::FromBytes(0x1F, 0xB5, 0xA8);
inline constexpr Color BLUE_LIGHT = Color::FromBytes(0x6F, 0xB4, 0xFF);
inline constexpr Color BLUE = Color::FromBytes(0x2F, 0x80, 0xED);
inline constexpr Color BLUE_DARK = Color::FromBytes(0x1D, 0x5B, 0xB8);
// The stopwatch rim shades from this to PURPLE itself.
inline constexpr Color PURPLE_LIGHT = Color::FromBytes(0xB9, 0x8C, 0xF5);
inline constexpr Color PURPLE = Color::FromBytes(0x8E, 0x5C, 0xE0);
inline constexpr Color NIGHT = Color::FromBytes(0x3D, 0x40, 0x6B);
inline constexpr Color WOOD_LIGHT = Color::FromBytes(0xF0, 0xB8, 0x70);
inline constexpr Color WOOD = Color::FromBytes(0xD6, 0x93, 0x4E);
inline constexpr Color WOOD_DARK = Color::FromBytes(0xA8, 0x67, 0x30);

// The width of an icon's ink outline in design units (a picture is 100 units wide).
inline constexpr float OUTLINE = 3.5f;
}  // namespace Palette
