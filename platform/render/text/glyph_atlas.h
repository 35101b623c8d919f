#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/render/render_device.h"
#include "platform/render/text/glyph_metrics.h"

// Corners of a texture area in texture coordinates: top left and bottom right.
struct UvRect {
    Vec2 min;
    Vec2 max;
};

// Glyph pictures packed into square pages, kept in memory and copied to the device's textures when
// drawing needs them. A full page is followed by a new one; pages never move or resize, so a texture and
// the texture coordinates taken from it stay valid for as long as the atlas lives.
class GlyphAtlas {
public:
    static constexpr int MAX_PAGE_SIZE = 2048;

    explicit GlyphAtlas(int pageSize = 1024);

    // Copies a picture of `size` (pixels row by row, 0xRRGGBBAA) into a page. A picture that is empty or
    // larger than a page gets no place.
    GlyphImage Add(PixelSize size, std::span<const uint32_t> pixels);

    // Gives every page a texture and copies the glyphs added since the last upload.
    void Upload(RenderDevice& device);
    void DestroyTextures(RenderDevice& device);

    // 0 while the page has not been uploaded.
    TextureId Texture(int page) const;
    int PageSize() const { return pageSize_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    UvRect Uv(const PixelRect& area) const;

private:
    struct Page {
        std::vector<uint32_t> pixels;
        TextureId texture = 0;
        PixelRect dirty;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };

    bool Place(Page& page, PixelSize size, PixelRect& area) const;
    void Copy(Page& page, const PixelRect& area, std::span<const uint32_t> pixels) const;
    void UploadPage(RenderDevice& device, Page& page) const;

    int pageSize_;
    std::vector<Page> pages_;
};
