/*
 * Draws triangles through an SDL renderer, choosing the quickest SDL call that gives the wanted
 * result. DrawTriangles converts the vertices into a shared buffer, then tries a scaled copy for
 * opaque pictures, textured geometry for other textured or specially blended draws, and
 * DrawPlainRuns for plain alpha-blended colour. Textures are kept in a map from id to SDL texture,
 * and the device destroys them together with the renderer and, when offscreen, the surface. Pixels
 * go in and out as packed 32-bit values in the order 0xRRGGBBAA.
 */
#include "platform/render/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/sdl_scaled_picture.h"

namespace {

// Clamping first keeps the cast in range, and adding 0.5 rounds to the nearest byte: 0.5 becomes
// 127.5, then 128.
Uint8 ToByte(float component) {
    return static_cast<Uint8>(std::clamp(component, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Alpha leaves the switch and shares the final return, so blending is also the fallback.
SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Opaque:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Rect ToSdl(PixelRect area) {
    return {area.x, area.y, area.width, area.height};
}

// Only builds the exception, with SDL's error text as it stands at the time of the call; the
// caller throws it.
std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

// The rectangle two triangles cover when they make an upright one of one colour between them.
std::optional<SDL_FRect> UprightRectangle(const std::vector<SDL_Vertex>& converted_,
                                          std::span<const int> pair) {
    const SDL_Vertex& first = converted_[static_cast<size_t>(pair[0])];
    float left = first.position.x, right = left, top = first.position.y, bottom = top;
    for (int index : pair) {
        const SDL_Vertex& vertex = converted_[static_cast<size_t>(index)];
        // A single fill has one colour, so a difference in any of the four bytes, alpha included,
        // rules the pair out.
        if (std::memcmp(&vertex.color, &first.color, sizeof(SDL_Color)) != 0) {
            return std::nullopt;
        }
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
        top = std::min(top, vertex.position.y);
        bottom = std::max(bottom, vertex.position.y);
    }
    // Both triangles must be right-angled halves of the box: every corner on the box's corners, and the two
    // sharing the diagonal.
    int shared = 0;
    // Counts matches by index number, not by position: {0, 1, 2, 0, 2, 3} gives 2, through 0 and
    // 2. Triangles that have their own copies of the common corners are therefore not joined.
    for (int i = 0; i < 3; ++i) {
        for (int j = 3; j < 6; ++j) {
            shared += pair[static_cast<size_t>(i)] == pair[static_cast<size_t>(j)] ? 1 : 0;
        }
    }
    if (shared != 2 || right <= left || bottom <= top) {
        return std::nullopt;
    }
    // Exact comparison works because the bounds were copied from these same positions; a slightly
    // rotated quad has corners off the bounds and is refused.
    for (int index : pair) {
        const SDL_FPoint at = converted_[static_cast<size_t>(index)].position;
        if ((at.x != left && at.x != right) || (at.y != top && at.y != bottom)) {
            return std::nullopt;
        }
    }
    const auto corner = [&](int i) {
        return converted_[static_cast<size_t>(pair[static_cast<size_t>(i)])].position;
    };
    // A triangle with two corners in the same place covers no area, so it cannot be half of the
    // box.
    const auto distinct = [](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
        return !(a.x == b.x && a.y == b.y) && !(a.x == c.x && a.y == c.y) && !(b.x == c.x && b.y == c.y);
    };
    if (!distinct(corner(0), corner(1), corner(2)) || !distinct(corner(3), corner(4), corner(5))) {
        return std::nullopt;
    }
    // Each edge cut to a whole pixel the way the renderer cuts a position. Left to the renderer, the size
    // would be cut on its own, and boxes sharing an edge left a line of what is behind between them.
    const auto snap = [](float edge) { return std::floor(edge); };
    // With edges at 10.6 and 20.4 the fill starts at 10 and is 10 wide; a neighbour starting at
    // 20.4 then begins at 20, exactly where this one ends.
    return SDL_FRect{snap(left), snap(top), snap(right) - snap(left), snap(bottom) - snap(top)};
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Offscreen(PixelSize size) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw SdlFailure("cannot make an offscreen surface of " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // No device owns the surface yet, so it has to be freed here before the throw.
        SDL_FreeSurface(surface);
        throw SdlFailure("cannot make a software renderer");
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

// The null surface marks a renderer whose target is not this device's to free. The renderer itself
// is still taken over: the destructor destroys it in both cases.
SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : SdlRenderDevice(renderer, nullptr) {}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {}

SdlRenderDevice::~SdlRenderDevice() {
    // The scaled copy is the renderer's texture too, so it goes before the renderer.
    scaledPicture_.reset();
    for (const auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
    }
    SDL_DestroyRenderer(renderer_);
    // Freed last, because the software renderer draws into this surface for as long as it exists.
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

// A failed query gives 0 by 0, which ReadPixels turns into an empty result.
PixelSize SdlRenderDevice::OutputSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
        return {};
    }
    return size;
}

TextureId SdlRenderDevice::CreateTexture(PixelSize size, std::span<const uint32_t> pixels) {
    // SDL gets only a pointer and a row length, so a span shorter than the size claims would be
    // read past its end. The product is taken in size_t to keep large sizes from overflowing int.
    if (size.width <= 0 || size.height <= 0 ||
        pixels.size() != static_cast<size_t>(size.width) * static_cast<size_t>(size.height)) {
        Log::Current().Error("Cannot make a texture of " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + " from " + std::to_string(pixels.size()) +
                             " pixels");
        return 0;
    }
    // RGBA8888 is a packed format: it describes the 32-bit value, not the bytes in memory, so
    // 0xRRGGBBAA pixels fit whatever the machine's byte order.
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                             size.width, size.height);
    if (texture == nullptr) {
        Log::Current().Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Ids only count up and are not handed out again after DestroyTexture, so a stale id is
    // reported as missing instead of naming a newer texture.
    textures_.emplace(++lastTexture_, texture);
    return lastTexture_;
}

void SdlRenderDevice::UpdateTexture(TextureId texture, PixelRect area, std::span<const uint32_t> pixels) {
    SDL_Texture* found = Find(texture);
    // An unknown id has been logged by Find; an empty area or a wrong pixel count is dropped
    // without a message.
    if (found == nullptr || area.width <= 0 || area.height <= 0 ||
        pixels.size() != static_cast<size_t>(area.width) * static_cast<size_t>(area.height)) {
        return;
    }
    const SDL_Rect rect = ToSdl(area);
    if (SDL_UpdateTexture(found, &rect, pixels.data(), area.width * 4) != 0) {
        Log::Current().Error(std::string("Cannot update a texture: ") + SDL_GetError());
    }
}

void SdlRenderDevice::DestroyTexture(TextureId texture) {
    if (const auto found = textures_.find(texture); found != textures_.end()) {
        // The scaled copy is told while the pointer is still valid; SDL may later give the same
        // address to another texture.
        if (scaledPicture_) {
            scaledPicture_->Forget(found->second);
        }
        SDL_DestroyTexture(found->second);
        textures_.erase(found);
    }
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> area) {
    // Remembered as well as passed to SDL, because Clear needs to know the area.
    clip_ = area;
    if (area) {
        const SDL_Rect rect = ToSdl(*area);
        SDL_RenderSetClipRect(renderer_, &rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

void SdlRenderDevice::Clear(Color color) {
    const SDL_Color bytes = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, bytes.r, bytes.g, bytes.b, bytes.a);
    if (clip_) {
        // SDL's clear ignores the clip rectangle.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_Rect rect = ToSdl(*clip_);
        SDL_RenderFillRect(renderer_, &rect);
    } else {
        SDL_RenderClear(renderer_);
    }
}

void SdlRenderDevice::DrawTriangles(TextureId texture, std::span<const RenderVertex> vertices,
                                    std::span<const int> indices, BlendMode blend) {
    // Besides saving work, this guarantees SpreadTextureCoordinates at least one vertex.
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    Convert(vertices);
    // An id that Find does not know also gives null, so those triangles are still drawn, in their
    // plain vertex colours.
    SDL_Texture* sdlTexture = texture == 0 ? nullptr : Find(texture);
    if (sdlTexture == nullptr && blend != BlendMode::Alpha) {
        // SDL's software renderer draws plain rectangles with alpha blending whatever the mode asks;
        // from a white texture they keep their mode.
        sdlTexture = WhiteTexture();
        // Works on the buffer Convert has just filled, so it has to come after it; the caller's
        // vertices stay as they were.
        SpreadTextureCoordinates();
    }
    // When the scaled copy cannot serve this draw, the result is false and the triangles go on as
    // ordinary geometry below.
    if (sdlTexture != nullptr && blend == BlendMode::Opaque &&
        DrawScaledPicture(sdlTexture, vertices, indices)) {
        return;
    }
    if (sdlTexture != nullptr) {
        // SDL keeps the blend mode on the texture, so it is set for each draw; the same texture
        // may have been drawn with another mode just before.
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
        SDL_RenderGeometry(renderer_, sdlTexture, converted_.data(), static_cast<int>(converted_.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    // Reached only when the white texture could not be made; the mode is then asked for on the
    // renderer itself.
    if (blend != BlendMode::Alpha) {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
        SDL_RenderGeometry(renderer_, nullptr, converted_.data(), static_cast<int>(converted_.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    DrawPlainRuns(indices);
}

// Plain triangles in their order. Two triangles that make an upright rectangle of one colour are filled as
// a rectangle, which the software renderer does several times faster than rasterising them, and opaque
// triangles are drawn without blending; the rest go through as geometry in runs of the same opacity.
void SdlRenderDevice::DrawPlainRuns(std::span<const int> indices) {
    // `i` is a place in the index list, not a vertex number, so triangle 2 uses places 6, 7 and 8.
    const auto vertex = [&](size_t i) -> const SDL_Vertex& {
        return converted_[static_cast<size_t>(indices[i])];
    };
    const auto opaque = [&](size_t triangle) {
        // All three corners must be at full alpha; one translucent corner makes the triangle fade
        // across its area and need blending.
        return vertex(triangle * 3).color.a == 255 && vertex(triangle * 3 + 1).color.a == 255 &&
               vertex(triangle * 3 + 2).color.a == 255;
    };
    std::vector<int>& pending = pendingIndices_;
    pending.clear();
    bool pendingOpaque = false;
    // Sends the gathered triangles in one call with their common blend mode. It does nothing when
    // none are waiting, so it can be called before any change.
    const auto flush = [&] {
        if (!pending.empty()) {
            SDL_SetRenderDrawBlendMode(renderer_, pendingOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(renderer_, nullptr, converted_.data(), static_cast<int>(converted_.size()),
                               pending.data(), static_cast<int>(pending.size()));
            pending.clear();
        }
    };
    // Whole triangles only: 8 indices give 2, and the last two are ignored.
    const size_t triangles = indices.size() / 3;
    for (size_t triangle = 0; triangle < triangles; ++triangle) {
        if (triangle + 1 < triangles) {
            if (const std::optional<SDL_FRect> rect =
                    UprightRectangle(converted_, indices.subspan(triangle * 3, 6))) {
                // The waiting triangles come earlier in the order, so they must reach the target
                // before this rectangle covers them.
                flush();
                const SDL_Color color = vertex(triangle * 3).color;
                SDL_SetRenderDrawBlendMode(renderer_,
                                           color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
                SDL_RenderFillRectF(renderer_, &*rect);
                // Together with the loop's own step this passes both triangles of the pair, so the
                // second is not drawn again.
                ++triangle;
                continue;
            }
        }
        const bool isOpaque = opaque(triangle);
        // Runs end where the opacity changes: two opaque triangles followed by a translucent one
        // take two calls, and the drawing order is kept.
        if (!pending.empty() && isOpaque != pendingOpaque) {
            flush();
        }
        pendingOpaque = isOpaque;
        pending.insert(pending.end(), indices.begin() + static_cast<ptrdiff_t>(triangle * 3),
                       indices.begin() + static_cast<ptrdiff_t>(triangle * 3 + 3));
    }
    // The last run has no following change to send it.
    flush();
}

// An opaque picture drawn as one upright quad of one colour (a background) goes through its scaled copy.
bool SdlRenderDevice::DrawScaledPicture(SDL_Texture* texture, std::span<const RenderVertex> vertices,
                                        std::span<const int> indices) {
    constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    // The four-iterator std::equal also compares lengths, so a longer list that merely starts with
    // this quad is refused.
    if (vertices.size() != 4 || !std::equal(indices.begin(), indices.end(), QUAD, QUAD + 6)) {
        return false;
    }
    // The checks below make vertex 0 the top left corner and vertex 2 the bottom right, going
    // clockwise on the screen; these two then describe the whole box.
    const RenderVertex& a = vertices[0];
    const RenderVertex& c = vertices[2];
    // The strict comparisons refuse empty boxes and pictures mirrored through their position or
    // texture coordinates; those are left to the geometry path.
    const bool upright = a.position.y == vertices[1].position.y && vertices[1].position.x == c.position.x &&
                         c.position.y == vertices[3].position.y && vertices[3].position.x == a.position.x &&
                         a.position.x < c.position.x && a.position.y < c.position.y && a.uv.x < c.uv.x &&
                         a.uv.y < c.uv.y && a.uv.y == vertices[1].uv.y && a.uv.x == vertices[3].uv.x;
    const bool oneColour = std::all_of(vertices.begin(), vertices.end(),
                                       [&a](const RenderVertex& vertex) { return vertex.color == a.color; });
    if (!upright || !oneColour) {
        return false;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_Color color = ToSdl(a.color);
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // Texture coordinates become source pixels: 0.25 to 0.75 of a texture 512 wide gives a start
    // of 128 and a width of 256. The target size is the difference of rounded edges, so 10.4 to
    // 20.6 gives 10 and 21, 11 wide, and boxes with a common edge meet exactly.
    SdlScaledPicture::Request request{.source = texture,
                                      .sourceX = whole(a.uv.x * width),
                                      .sourceY = whole(a.uv.y * height),
                                      .sourceWidth = whole((c.uv.x - a.uv.x) * width),
                                      .sourceHeight = whole((c.uv.y - a.uv.y) * height),
                                      .x = whole(a.position.x),
                                      .y = whole(a.position.y),
                                      .width = whole(c.position.x) - whole(a.position.x),
                                      .height = whole(c.position.y) - whole(a.position.y),
                                      .red = color.r,
                                      .green = color.g,
                                      .blue = color.b};
    // Made on first use, so a device that never draws such a picture does not carry one.
    if (!scaledPicture_) {
        scaledPicture_ = std::make_unique<SdlScaledPicture>();
    }
    return scaledPicture_->Draw(renderer_, request);
}

// Keeps the vertices in place one for one, so the caller's indices are valid for the converted
// buffer too. The buffer is overwritten by each draw that gets this far.
void SdlRenderDevice::Convert(std::span<const RenderVertex> vertices) {
    converted_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& vertex = vertices[i];
        converted_[i] = {
            {vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}};
    }
}

// Texture coordinates from 0 to 1 across the triangles' bounds, which SDL needs to see a rectangle as one.
void SdlRenderDevice::SpreadTextureCoordinates() {
    SDL_FPoint low = converted_.front().position;
    SDL_FPoint high = low;
    for (const SDL_Vertex& vertex : converted_) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // The small minimum avoids dividing by zero when all vertices lie on one line. For bounds from
    // 100 to 300, a vertex at 150 gets 0.25.
    const float width = std::max(high.x - low.x, 1e-6f);
    const float height = std::max(high.y - low.y, 1e-6f);
    for (SDL_Vertex& vertex : converted_) {
        vertex.tex_coord = {(vertex.position.x - low.x) / width, (vertex.position.y - low.y) / height};
    }
}

// White multiplied by a vertex colour leaves that colour unchanged. The texture is made on first
// use and sits in the same map as the others, so the destructor frees it; if making it fails, the
// id stays 0 and the next call tries again.
SDL_Texture* SdlRenderDevice::WhiteTexture() {
    if (white_ == 0) {
        white_ = CreateTexture({2, 2}, std::vector<uint32_t>(4, 0xFFFFFFFFu));
    }
    return white_ == 0 ? nullptr : Find(white_);
}

void SdlRenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

std::vector<uint32_t> SdlRenderDevice::ReadPixels() {
    const PixelSize size = OutputSize();
    std::vector<uint32_t> pixels(static_cast<size_t>(size.width) * static_cast<size_t>(size.height));
    if (pixels.empty()) {
        return pixels;
    }
    // Asking for RGBA8888 makes SDL convert from the target's own format, such as the ARGB
    // offscreen surface. The null rectangle means the whole target.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), size.width * 4) !=
        0) {
        Log::Current().Error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
        // The buffer may be unfilled or partly filled here, so an empty result is returned in its
        // place.
        return {};
    }
    return pixels;
}

SDL_Texture* SdlRenderDevice::Find(TextureId texture) {
    if (const auto found = textures_.find(texture); found != textures_.end()) {
        return found->second;
    }
    // The insert succeeds only the first time, so a bad id used every frame is logged once.
    if (reportedMissing_.insert(texture).second) {
        Log::Current().Error("No texture " + std::to_string(texture) + " on this render device");
    }
    return nullptr;
}
