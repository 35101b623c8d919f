#pragma once

#include <string_view>

#include "platform/core/vec2.h"
#include "platform/render/render_device.h"

// A picture inside a texture: its texture, the corners of its area in texture coordinates (top left and
// bottom right) and its size in pixels.
struct SpriteFrame {
    TextureId texture = 0;
    Vec2 uvMin;
    Vec2 uvMax{1.0f, 1.0f};
    PixelSize size;
};

// Finds pictures by name ("circle", "star", "goal_icon_3", "digit_7", ...).
class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    // Null when there is no picture of that name.
    virtual const SpriteFrame* Find(std::string_view name) const = 0;
};
