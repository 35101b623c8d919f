/*
 * Keeps one texture holding a picture already scaled and tinted, so repeated draws become plain
 * copies. Draw compares the request with the one the copy was made from, has Make rebuild the copy
 * when they differ, and then puts it at the requested place. The copy and its request change
 * together, so a null copy goes with an empty request. The source pointer is part of the key, so
 * Forget has to be called before that texture is destroyed: a new texture could get the same
 * address. The object must also go before the renderer, which frees its textures itself.
 */
#include "platform/render/sdl_scaled_picture.h"

#include <SDL.h>

SdlScaledPicture::~SdlScaledPicture() {
    if (copy_ != nullptr) {
        SDL_DestroyTexture(copy_);
    }
}

bool SdlScaledPicture::Draw(SDL_Renderer* renderer, const Request& request) {
    if (request.width <= 0 || request.height <= 0) {
        return false;
    }
    if (!Matches(request) && !Make(renderer, request)) {
        return false;
    }
    const SDL_Rect target{request.x, request.y, request.width, request.height};
    return SDL_RenderCopy(renderer, copy_, nullptr, &target) == 0;
}

void SdlScaledPicture::Forget(SDL_Texture* source) {
    if (source == made_.source && copy_ != nullptr) {
        SDL_DestroyTexture(copy_);
        copy_ = nullptr;
        made_ = {};
    }
}

// Position is left out on purpose: a picture that moves but keeps its size and tint reuses the
// copy.
bool SdlScaledPicture::Matches(const Request& request) const {
    const Request& m = made_;
    return copy_ != nullptr && m.source == request.source && m.sourceX == request.sourceX &&
           m.sourceY == request.sourceY && m.sourceWidth == request.sourceWidth &&
           m.sourceHeight == request.sourceHeight && m.width == request.width && m.height == request.height &&
           m.red == request.red && m.green == request.green && m.blue == request.blue;
}

bool SdlScaledPicture::Make(SDL_Renderer* renderer, const Request& request) {
    // Dropping the old copy first means a failed creation leaves nothing stale to match, and the
    // next Draw tries again.
    Forget(made_.source);
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          request.width, request.height);
    if (copy == nullptr) {
        return false;
    }
    // Drawing into the copy resets the renderer's clip; put it back afterwards.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    Uint8 red = 255, green = 255, blue = 255;
    SDL_GetTextureColorMod(request.source, &red, &green, &blue);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(request.source, &blend);
    // Tint and blend mode belong to the source texture and affect its other draws, so both are
    // saved above and restored below.
    SDL_SetTextureColorMod(request.source, request.red, request.green, request.blue);
    SDL_SetTextureBlendMode(request.source, SDL_BLENDMODE_NONE);
    const SDL_Rect source{request.sourceX, request.sourceY, request.sourceWidth, request.sourceHeight};
    SDL_RenderCopy(renderer, request.source, &source, nullptr);
    SDL_SetTextureColorMod(request.source, red, green, blue);
    SDL_SetTextureBlendMode(request.source, blend);
    SDL_SetRenderTarget(renderer, previous);
    // A null rectangle turns clipping off, which differs from clipping to an empty area.
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    copy_ = copy;
    made_ = request;
    return true;
}
