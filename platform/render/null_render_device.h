#pragma once

#include <cstddef>

#include "platform/render/render_device.h"

// A device that draws nothing and keeps nothing, for headless games; it counts what it was asked to draw
// so tests and benchmarks can see the work a frame makes.
class NullRenderDevice final : public RenderDevice {
public:
    explicit NullRenderDevice(PixelSize size = {540, 960}) : size_(size) {}

    PixelSize OutputSize() const override { return size_; }
    // Hands out fresh ids, so code that checks for 0 behaves as with a real device.
    TextureId CreateTexture(PixelSize, std::span<const uint32_t>) override { return ++lastTexture_; }
    void UpdateTexture(TextureId, PixelRect, std::span<const uint32_t>) override {}
    void DestroyTexture(TextureId) override {}
    void SetClip(std::optional<PixelRect>) override {}
    void Clear(Color) override { ++clears_; }
    void DrawTriangles(TextureId, std::span<const RenderVertex>, std::span<const int> indices,
                       BlendMode) override {
        ++drawCalls_;
        triangles_ += indices.size() / 3;
    }
    void Present() override {}
    std::vector<uint32_t> ReadPixels() override { return {}; }

    size_t drawCalls() const { return drawCalls_; }
    size_t triangles() const { return triangles_; }
    size_t clears() const { return clears_; }

private:
    PixelSize size_;
    TextureId lastTexture_ = 0;
    size_t drawCalls_ = 0;
    size_t triangles_ = 0;
    size_t clears_ = 0;
};
