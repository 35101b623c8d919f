#pragma once

#include "platform/core/vec2.h"
#include "platform/render/render_device.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

// The root of a tree of interface nodes. Interface rects are laid out in canvas units: 360 wide and as
// tall as the screen's shape makes it, with the origin at the bottom left, the same units the scene
// renderer maps screen-space renderers from.
class Canvas : public ComponentBase<Canvas> {
public:
    static constexpr Vec2 REFERENCE_SIZE{360.0f, 640.0f};

    // The canvas of the latest frame drawn on this thread; REFERENCE_SIZE before the first one.
    static Vec2 CurrentSize();
    // The game renderer hands in each frame's canvas, so layout and hit-testing agree with the picture.
    static void SetCurrentSize(Vec2 size);
    // The canvas for a screen of that many pixels.
    static Vec2 SizeFor(PixelSize output);
    static UIRect CurrentRect() { return {{0.0f, 0.0f}, CurrentSize()}; }
};
