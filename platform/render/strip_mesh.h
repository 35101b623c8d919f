#pragma once

#include <span>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite_frame.h"

// One point of a strip: its centre, its full width, its colour and its texture coordinate along the
// strip in repeats of the picture (1.5 is half way through the second repeat).
struct StripPoint {
    Vec2 position;
    float width = 0.0f;
    Color color;
    float u = 0.0f;
};

// Builds the triangles of a wide polyline into the current batch of a draw list. Corners are mitred
// (up to a limit, so a sharp turn does not shoot a spike). A picture from an atlas cannot wrap on its
// own, so a textured strip is cut wherever a repeat of the picture ends and every piece maps onto the
// frame; `vOffset` slides the picture across the strip the same way.
class StripMesh {
public:
    static void Add(DrawList& list, std::span<const StripPoint> points, const SpriteFrame* frame,
                    float vOffset = 0.0f);
};
