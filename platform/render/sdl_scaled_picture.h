#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

// An opaque picture that covers much of the screen (a background), kept ready at the size and tint it is
// shown at. The software renderer copies an unscaled, untinted texture many times faster than it scales
// and tints one, and a background keeps its size and tint for a whole level.
class SdlScaledPicture {
public:
    struct Request {
        SDL_Texture* source = nullptr;
        // The picture's area in the source texture, in pixels.
        int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
        // Where it goes on the target, in whole pixels.
        int x = 0, y = 0, width = 0, height = 0;
        uint8_t red = 255, green = 255, blue = 255;
    };

    SdlScaledPicture() = default;
    ~SdlScaledPicture();
    SdlScaledPicture(const SdlScaledPicture&) = delete;
    SdlScaledPicture& operator=(const SdlScaledPicture&) = delete;

    // Draws the picture, making the scaled copy first when the request differs from the last one. False
    // when no copy can be made; the caller then draws the picture itself.
    bool Draw(SDL_Renderer* renderer, const Request& request);
    // The source texture is going away.
    void Forget(SDL_Texture* source);

private:
    bool Matches(const Request& request) const;
    bool Make(SDL_Renderer* renderer, const Request& request);

    Request made_;
    SDL_Texture* copy_ = nullptr;
};
