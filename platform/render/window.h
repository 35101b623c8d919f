#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/render_device.h"
#include "platform/render/sdl_render_device.h"

struct SDL_Window;

// The game's window: resizable, sharp on high-density screens, portrait by default, with a renderer that
// waits for the display's refresh (falling back to software drawing when there is no accelerated one).
// It starts SDL's video system for as long as it lives; reading events is left to the game loop.
class Window {
public:
    struct Settings {
        std::string title = "Kerfel";
        PixelSize size{540, 960};
    };

    // Throws std::runtime_error with SDL's reason when no window can be opened.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SdlRenderDevice& device() { return *device_; }
    // The drawable size in pixels, which on high-density screens is larger than the window's size.
    PixelSize OutputSize() const { return device_->OutputSize(); }
    // SDL's id of the window, which its events carry.
    uint32_t id() const;
    // Switches between a window and the desktop's full screen.
    void ToggleFullscreen();
    bool isFullscreen() const;

private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
};
