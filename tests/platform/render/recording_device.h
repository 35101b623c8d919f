#pragma once

#include <map>
#include <vector>

#include "platform/render/image.h"
#include "platform/render/render_device.h"

// A device that keeps the textures it is given and draws nothing, so tests can read back what was uploaded.
class RecordingDevice : public RenderDevice {
public:
    // When set, CreateTexture fails as a device out of memory would.
    bool refuseTextures = false;
    std::map<TextureId, Image> textures;
    std::vector<TextureId> destroyed;

    PixelSize OutputSize() const override { return {}; }
    TextureId CreateTexture(PixelSize size, std::span<const uint32_t> pixels) override {
        if (refuseTextures) {
            return 0;
        }
        Image image(size);
        image.pixels.assign(pixels.begin(), pixels.end());
        textures.emplace(++lastId_, std::move(image));
        return lastId_;
    }
    void UpdateTexture(TextureId, PixelRect, std::span<const uint32_t>) override {}
    void DestroyTexture(TextureId texture) override {
        textures.erase(texture);
        destroyed.push_back(texture);
    }
    void SetClip(std::optional<PixelRect>) override {}
    void Clear(Color) override {}
    void DrawTriangles(TextureId, std::span<const RenderVertex>, std::span<const int>, BlendMode) override {}
    void Present() override {}
    std::vector<uint32_t> ReadPixels() override { return {}; }

private:
    TextureId lastId_ = 0;
};
