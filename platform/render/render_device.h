#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec2.h"

// A texture made by a device; 0 is "no texture" (plain colour).
using TextureId = uint32_t;

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// One corner of a triangle: a position in pixels of the current target (origin top left, y down), a colour
// that multiplies the texture, and a texture coordinate in 0..1.
struct RenderVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// Opaque replaces what is behind without blending: for pictures without transparent pixels that cover
// everything under them (a background), which the software renderer then draws many times faster.
enum class BlendMode { Alpha, Additive, Opaque };

// What the game draws with: textured, coloured triangles into the screen or into a texture. The SDL
// backend draws through SDL_RenderGeometry (a window, or an offscreen surface for headless frames); the
// null backend keeps nothing and draws nothing.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Size of the current target in pixels.
    virtual PixelSize OutputSize() const = 0;

    // A texture from straight (not premultiplied) RGBA pixels, row by row from the top, each pixel packed
    // as 0xRRGGBBAA. Returns 0 when the device cannot make it.
    virtual TextureId CreateTexture(PixelSize size, std::span<const uint32_t> pixels) = 0;
    // Replaces the pixels of a texture made by CreateTexture (a glyph atlas that grows).
    virtual void UpdateTexture(TextureId texture, PixelRect area, std::span<const uint32_t> pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Later draws are clipped to `area` (pixels of the target); none draws everywhere.
    virtual void SetClip(std::optional<PixelRect> area) = 0;
    // Fills the clip area (the whole target when there is none) with `color`, blending nothing.
    virtual void Clear(Color color) = 0;
    // `indices` name three vertices per triangle; a texture of 0 draws plain colour.
    virtual void DrawTriangles(TextureId texture, std::span<const RenderVertex> vertices,
                               std::span<const int> indices, BlendMode blend = BlendMode::Alpha) = 0;
    // Shows the frame (a window) or finishes it (offscreen).
    virtual void Present() = 0;
    // The target's pixels as 0xRRGGBBAA, row by row from the top; empty when the device has none.
    virtual std::vector<uint32_t> ReadPixels() = 0;
};
