#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/render_device.h"

// Straight-alpha RGBA pixels packed as 0xRRGGBBAA, row by row from the top: what a device's
// CreateTexture takes.
struct Image {
    PixelSize size;
    std::vector<uint32_t> pixels;

    Image() = default;
    // A fully transparent image.
    explicit Image(PixelSize imageSize)
        : size(imageSize),
          pixels(static_cast<size_t>(imageSize.width) * static_cast<size_t>(imageSize.height)) {}

    uint32_t At(int x, int y) const { return pixels[Index(x, y)]; }
    uint32_t& At(int x, int y) { return pixels[Index(x, y)]; }
    static constexpr uint8_t Alpha(uint32_t pixel) { return static_cast<uint8_t>(pixel & 0xFFu); }

    bool operator==(const Image&) const = default;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x);
    }
};
