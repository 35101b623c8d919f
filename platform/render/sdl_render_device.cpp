#include "platform/render/sdl_render_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/log/log.h"
#include "platform/render/sdl_scaled_picture.h"

namespace {

Uint8 ToByte(float component) {
    return static_cast<Uint8>(std::clamp(component, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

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

std::runtime_error SdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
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
        SDL_FreeSurface(surface);
        throw SdlFailure("cannot make a software renderer");
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(renderer, surface));
}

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
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
}

PixelSize SdlRenderDevice::OutputSize() const {
    PixelSize size;
    if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) {
        return {};
    }
    return size;
}

TextureId SdlRenderDevice::CreateTexture(PixelSize size, std::span<const uint32_t> pixels) {
    if (size.width <= 0 || size.height <= 0 ||
        pixels.size() != static_cast<size_t>(size.width) * static_cast<size_t>(size.height)) {
        Log::Current().Error("Cannot make a texture of " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + " from " + std::to_string(pixels.size()) +
                             " pixels");
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                             size.width, size.height);
    if (texture == nullptr) {
        Log::Current().Error(std::string("Cannot make a texture: ") + SDL_GetError());
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_.emplace(++lastTexture_, texture);
    return lastTexture_;
}

void SdlRenderDevice::UpdateTexture(TextureId texture, PixelRect area, std::span<const uint32_t> pixels) {
    SDL_Texture* found = Find(texture);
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
        if (scaledPicture_) {
            scaledPicture_->Forget(found->second);
        }
        SDL_DestroyTexture(found->second);
        textures_.erase(found);
    }
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> area) {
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
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    Convert(vertices);
    SDL_Texture* sdlTexture = texture == 0 ? nullptr : Find(texture);
    if (sdlTexture == nullptr && blend != BlendMode::Alpha) {
        // SDL's software renderer draws plain rectangles with alpha blending whatever the mode asks;
        // from a white texture they keep their mode.
        sdlTexture = WhiteTexture();
        SpreadTextureCoordinates();
    }
    if (sdlTexture != nullptr && blend == BlendMode::Opaque &&
        DrawScaledPicture(sdlTexture, vertices, indices)) {
        return;
    }
    if (sdlTexture != nullptr) {
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
        SDL_RenderGeometry(renderer_, sdlTexture, converted_.data(), static_cast<int>(converted_.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    if (blend != BlendMode::Alpha) {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
        SDL_RenderGeometry(renderer_, nullptr, converted_.data(), static_cast<int>(converted_.size()),
                           indices.data(), static_cast<int>(indices.size()));
        return;
    }
    DrawPlainRuns(vertices, indices);
}

// Plain triangles in runs of the same opacity, in their order: the opaque runs are filled without
// blending, which the software renderer does far faster.
void SdlRenderDevice::DrawPlainRuns(std::span<const RenderVertex> vertices, std::span<const int> indices) {
    const auto opaque = [&](size_t triangle) {
        return std::all_of(indices.begin() + static_cast<ptrdiff_t>(triangle * 3),
                           indices.begin() + static_cast<ptrdiff_t>(triangle * 3 + 3),
                           [&](int index) { return vertices[static_cast<size_t>(index)].color.a >= 1.0f; });
    };
    const size_t triangles = indices.size() / 3;
    size_t begin = 0;
    while (begin < triangles) {
        const bool runOpaque = opaque(begin);
        size_t end = begin + 1;
        while (end < triangles && opaque(end) == runOpaque) {
            ++end;
        }
        SDL_SetRenderDrawBlendMode(renderer_, runOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, converted_.data(), static_cast<int>(converted_.size()),
                           indices.data() + begin * 3, static_cast<int>((end - begin) * 3));
        begin = end;
    }
}

// An opaque picture drawn as one upright quad of one colour (a background) goes through its scaled copy.
bool SdlRenderDevice::DrawScaledPicture(SDL_Texture* texture, std::span<const RenderVertex> vertices,
                                        std::span<const int> indices) {
    constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    if (vertices.size() != 4 || !std::equal(indices.begin(), indices.end(), QUAD, QUAD + 6)) {
        return false;
    }
    const RenderVertex& a = vertices[0];
    const RenderVertex& c = vertices[2];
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
    if (!scaledPicture_) {
        scaledPicture_ = std::make_unique<SdlScaledPicture>();
    }
    return scaledPicture_->Draw(renderer_, request);
}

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
    const float width = std::max(high.x - low.x, 1e-6f);
    const float height = std::max(high.y - low.y, 1e-6f);
    for (SDL_Vertex& vertex : converted_) {
        vertex.tex_coord = {(vertex.position.x - low.x) / width, (vertex.position.y - low.y) / height};
    }
}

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
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(), size.width * 4) !=
        0) {
        Log::Current().Error(std::string("Cannot read the frame's pixels: ") + SDL_GetError());
        return {};
    }
    return pixels;
}

SDL_Texture* SdlRenderDevice::Find(TextureId texture) {
    if (const auto found = textures_.find(texture); found != textures_.end()) {
        return found->second;
    }
    if (reportedMissing_.insert(texture).second) {
        Log::Current().Error("No texture " + std::to_string(texture) + " on this render device");
    }
    return nullptr;
}
