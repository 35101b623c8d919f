#pragma once

#include <span>

#include "platform/core/affine2.h"
#include "platform/core/color.h"
#include "platform/core/vec2.h"

class DrawList;

// Adds a band along a closed outline, placed in the world by `toWorld`, to the current batch: from `inside`
// world units inside the outline to `outside` units outside it, with mitred corners (capped, so sharp
// corners do not spike). The outline may wind either way; repeated points are skipped.
void StrokeClosedPath(DrawList& list, std::span<const Vec2> outline, const Affine2& toWorld, float inside,
                      float outside, Color color);
