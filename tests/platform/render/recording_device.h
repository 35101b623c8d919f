#pragma once

#include <algorithm>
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
    // Every area UpdateTexture replaced, in order.
    std::vector<PixelRect> updates;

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
    void UpdateTexture(TextureId texture, PixelRect area, std::span<const uint32_t> pixels) override {
        updates.push_back(area);
        Image& image = textures.at(texture);
        for (int y = 0; y < area.height; ++y) {
            for (int x = 0; x < area.width; ++x) {
                image.At(area.x + x, area.y + y) = pixels[static_cast<size_t>(y * area.width + x)];
            }
        }
    }
    void DestroyTexture(TextureId texture) override {
        textures.erase(texture);
        destroyed.push_back(texture);
    }
    void SetClip(std::optional<PixelRect>) override {}
    void Clear(Color) override {}
    void DrawTriangles(TextureId, std::span<const RenderVertex>, std::span<const int>, BlendMode) override {}
    void Present() override {}
    std::vector<uint32_t> ReadPixels() override { return {}; }

    // The most opaque alpha inside `area` of a texture.
    int MaxAlpha(TextureId texture, PixelRect area) const {
        const Image& image = textures.at(texture);
        int alpha = 0;
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                alpha = std::max(alpha, static_cast<int>(Image::Alpha(image.At(x, y))));
            }
        }
        return alpha;
    }

private:
    TextureId lastId_ = 0;
};
