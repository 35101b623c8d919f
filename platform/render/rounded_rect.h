#pragma once

#include "platform/core/color.h"
#include "platform/core/vec2.h"

class DrawList;

// Adds a filled rectangle with rounded corners, from `min` to `max`, to the current batch. The radius is
// clamped to half the shorter side, so a radius of half the height draws a capsule.
void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color);

// The same box cut to the rectangle from `clipMin` to `clipMax`: the part of it inside, nothing when it lies
// wholly outside.
void AddRoundedRect(DrawList& list, Vec2 min, Vec2 max, float radius, Color color, Vec2 clipMin, Vec2 clipMax);
