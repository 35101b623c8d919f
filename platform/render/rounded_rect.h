#pragma once

#include "platform/core/color.h"
#include "platform/core/vec2.h"

class DrawList;

// Adds a filled rectangle with rounded corners, from `min` to `max`, to the current batch. The radius is
// clamped to half the shorter side, so a radius of half the height draws a capsule.
void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color);
