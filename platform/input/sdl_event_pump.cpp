/*
 * Drains SDL's event queue and sorts it into pointer reports, back presses and requests for the
 * caller. Mouse and touch positions are first brought to renderer output pixels, then Report maps
 * them to world and canvas positions and passes them to the pointer. The requests start afresh on
 * each Pump, whereas the active finger is remembered between calls because a touch usually spans
 * many of them.
 */
#include "platform/input/sdl_event_pump.h"

#include <SDL.h>

#include "platform/input/back_key.h"
#include "platform/input/pointer.h"

namespace {

enum Kind { PRESS, MOVE, RELEASE };

// Window coordinates differ from drawing pixels on high-density screens.
Vec2 MousePixel(Uint32 windowId, int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    if (renderer == nullptr) {
        // Without a renderer there is no output size to scale to, so window coordinates pass
        // through unchanged.
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
    // A window 400 wide with an output 800 wide gives 2, so x = 100 becomes 200. A zero window
    // size falls back to 1 instead of dividing by zero.
    const float scaleX = windowWidth > 0 ? static_cast<float>(outputWidth) / windowWidth : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(outputHeight) / windowHeight : 1.0f;
    return {x * scaleX, y * scaleY};
}

// Touch positions come normalised to the whole window.
Vec2 TouchPixel(Uint32 windowId, float x, float y) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    int width = 0, height = 0;
    if (renderer != nullptr) {
        // Output pixels are preferred so that touches land in the same space as MousePixel's
        // result. If the window is not found either, both sizes stay 0 and the position becomes
        // (0, 0).
        SDL_GetRendererOutputSize(renderer, &width, &height);
    } else if (window != nullptr) {
        SDL_GetWindowSize(window, &width, &height);
    }
    return {x * width, y * height};
}

}  // namespace

void SdlEventPump::Report(int kind, Vec2 pixel, const PixelMapping& mapping) {
    // An empty mapping function is allowed and leaves the pixel as it is; calling it would throw.
    const Vec2 world = mapping.toWorld ? mapping.toWorld(pixel) : pixel;
    const Vec2 canvas = mapping.toCanvas ? mapping.toCanvas(pixel) : pixel;
    if (kind == PRESS) {
        pointer_.Press(world, canvas);
    } else if (kind == MOVE) {
        pointer_.MoveTo(world, canvas);
    } else {
        // Release carries no position, so the place of lifting is reported as a move first.
        // Pointer then shows that position a frame before the release.
        pointer_.MoveTo(world, canvas);
        pointer_.Release();
    }
}

SdlEventPump::Requests SdlEventPump::Pump(const PixelMapping& mapping) {
    Requests requests;
    SDL_Event event;
    // Empties the queue in one go; Pointer and BackKey spread the presses over later frames.
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                requests.quit = true;
                break;
            case SDL_KEYDOWN:
                // Holding a key down makes the system repeat it; only the first event counts.
                if (event.key.repeat != 0) {
                    break;
                }
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    backKey_.Press();
                } else if (event.key.keysym.sym == SDLK_F11) {
                    requests.toggleFullscreen = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can also synthesise mouse events from touches. They are skipped in all three
                // mouse cases because the finger events already report them, and a touch would
                // otherwise arrive twice.
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    Report(PRESS, MousePixel(event.button.windowID, event.button.x, event.button.y), mapping);
                }
                break;
            case SDL_MOUSEMOTION:
                // No button needs to be held, so the position follows a hovering mouse too.
                if (event.motion.which != SDL_TOUCH_MOUSEID) {
                    Report(MOVE, MousePixel(event.motion.windowID, event.motion.x, event.motion.y), mapping);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                    Report(RELEASE, MousePixel(event.button.windowID, event.button.x, event.button.y),
                           mapping);
                }
                break;
            case SDL_FINGERDOWN:
                // -1 means no finger is driving the pointer. A second finger that lands meanwhile
                // is not remembered.
                if (activeFinger_ < 0) {
                    activeFinger_ = event.tfinger.fingerId;
                    Report(PRESS, TouchPixel(event.tfinger.windowID, event.tfinger.x, event.tfinger.y),
                           mapping);
                }
                break;
            case SDL_FINGERMOTION:
                if (event.tfinger.fingerId == activeFinger_) {
                    Report(MOVE, TouchPixel(event.tfinger.windowID, event.tfinger.x, event.tfinger.y),
                           mapping);
                }
                break;
            case SDL_FINGERUP:
                if (event.tfinger.fingerId == activeFinger_) {
                    // Frees the pointer for the next finger that lands; one already resting on the
                    // screen does not take over.
                    activeFinger_ = -1;
                    Report(RELEASE, TouchPixel(event.tfinger.windowID, event.tfinger.x, event.tfinger.y),
                           mapping);
                }
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    requests.focusChanged = true;
                    // With several focus events in one call the last one wins: lost, then gained,
                    // reports focused as true.
                    requests.focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                requests.focusChanged = true;
                requests.focused = event.type == SDL_APP_DIDENTERFOREGROUND;
                break;
            default:
                break;
        }
    }
    return requests;
}
