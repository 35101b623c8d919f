#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/sprite_painter.h"

// One picture of the game's set: its name, its size in pixels and how it is painted. Every picture is drawn
// on a canvas 100 design units wide, whatever its size in pixels.
struct SpriteArt {
    std::string_view name;
    PixelSize size;
    std::function<void(SpritePainter&)> paint;
};

// Shapes that take colour at run time, painted white and grey.
std::vector<SpriteArt> TintableArt();
// Stars, medals, coins and the crown.
std::vector<SpriteArt> RewardArt();
std::vector<SpriteArt> GoalIconArt();
std::vector<SpriteArt> DigitArt();
// The tutorial hand and the level's characters.
std::vector<SpriteArt> FigureArt();
// The star box, the zones' markings and the interface pieces.
std::vector<SpriteArt> LevelArt();
// White icons for the interface's buttons.
std::vector<SpriteArt> InterfaceIconArt();
// The in-game backgrounds.
std::vector<SpriteArt> BackgroundArt();
// The mode icons the mode list shows where no level picture serves, and the icons of its buttons.
std::vector<SpriteArt> ModeIconArt();

// The house look of an icon: a soft shadow below, an ink outline around.
void PaintIcon(SpritePainter& painter, const Shape& shape, const Paint& paint);
// A vertical gradient from `top` to `bottom` over the shape's height.
Paint Shaded(const Shape& shape, Color top, Color bottom);
