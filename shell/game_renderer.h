#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/vec2.h"
#include "platform/render/render_device.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/text_engine.h"

class Game;

// Draws a running game onto a device: the game's painted pictures, the scene through the main camera, and
// screenshots of what was drawn last. The window and the headless screenshot tools share it.
class GameRenderer {
public:
    explicit GameRenderer(RenderDevice& device);
    ~GameRenderer();
    GameRenderer(const GameRenderer&) = delete;
    GameRenderer& operator=(const GameRenderer&) = delete;

    // Draws the frame; the caller presents it.
    void Render(Game& game);
    // Writes the last frame; the error text when it could not.
    std::optional<std::string> Screenshot(const std::filesystem::path& file);

    // Where a pixel of the output is in the world and on the interface canvas.
    Vec2 PixelToWorld(Vec2 pixel) const;
    Vec2 PixelToCanvas(Vec2 pixel) const;

private:
    RenderDevice& device_;
    SpriteAtlas sprites_;
    TextEngine text_;
    SceneRenderer scene_;
    int32_t language_ = -1;
};
