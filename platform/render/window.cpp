/*
 * Opens and owns an SDL window and its render device. The constructor takes the video system, the
 * window and the renderer in that order and undoes the earlier steps itself when one fails,
 * because the destructor does not run after a throwing constructor.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/log/log.h"

namespace {

std::runtime_error WindowFailure(const std::string& what) {
    return std::runtime_error("Cannot open the game window (" + what + "): " + SDL_GetError());
}

// Tries an accelerated renderer synchronised with the display, then a software one; the result is
// null if both fail.
SDL_Renderer* MakeRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
        return accelerated;
    }
    Log::Current().Info(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

Window::Window(const Settings& settings) {
    // SDL reads this hint when a texture is created, so it is set before there are any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw WindowFailure("no video system");
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.size.width, settings.size.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowFailure("no window");
    }
    SDL_Renderer* renderer = MakeRenderer(window_);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowFailure("no renderer");
    }
    device_ = std::make_unique<SdlRenderDevice>(renderer);
}

Window::~Window() {
    // The device works on a renderer made for this window, so it must go first.
    device_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

uint32_t Window::id() const {
    return SDL_GetWindowID(window_);
}

void Window::ToggleFullscreen() {
    const Uint32 flags = isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, flags) != 0) {
        Log::Current().Error(std::string("Cannot switch full screen: ") + SDL_GetError());
    }
}

bool Window::isFullscreen() const {
    // SDL's desktop full screen mask includes the plain full screen bit, so either mode counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}
