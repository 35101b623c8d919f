#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/render/render_device.h"

class SdlScaledPicture;

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

// Draws through an SDL renderer: either one of a window, or a software renderer on a surface of its own,
// which needs neither a display nor SDL's video system (headless screenshots, thumbnails, tests).
class SdlRenderDevice final : public RenderDevice {
public:
    // A device drawing into memory. Throws std::runtime_error with SDL's reason when it cannot be made.
    static std::unique_ptr<SdlRenderDevice> Offscreen(PixelSize size);
    // Takes ownership of a renderer made for a window.
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    PixelSize OutputSize() const override;
    TextureId CreateTexture(PixelSize size, std::span<const uint32_t> pixels) override;
    void UpdateTexture(TextureId texture, PixelRect area, std::span<const uint32_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    void SetClip(std::optional<PixelRect> area) override;
    void Clear(Color color) override;
    void DrawTriangles(TextureId texture, std::span<const RenderVertex> vertices,
                       std::span<const int> indices, BlendMode blend = BlendMode::Alpha) override;
    void Present() override;
    std::vector<uint32_t> ReadPixels() override;

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface);
    SDL_Texture* Find(TextureId texture);
    void Convert(std::span<const RenderVertex> vertices);
    void SpreadTextureCoordinates();
    SDL_Texture* WhiteTexture();
    void DrawPlainRuns(std::span<const int> indices);
    bool DrawScaledPicture(SDL_Texture* texture, std::span<const RenderVertex> vertices,
                           std::span<const int> indices);

    SDL_Renderer* renderer_;
    // The memory an offscreen device draws into; null for a window.
    SDL_Surface* surface_ = nullptr;
    std::optional<PixelRect> clip_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::unordered_set<TextureId> reportedMissing_;
    TextureId lastTexture_ = 0;
    TextureId white_ = 0;
    std::vector<SDL_Vertex> converted_;
    std::vector<int> pendingIndices_;
    std::unique_ptr<SdlScaledPicture> scaledPicture_;
};
