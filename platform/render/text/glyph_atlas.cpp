/*
 * Packs pictures into square pages in rows called shelves and mirrors the pages to textures. Add
 * finds a place, copies the pixels into the page's memory and widens its dirty rectangle; nothing
 * reaches the device until Upload, which sends the dirty part and clears it. The memory copy stays
 * complete, so textures can be destroyed and made again from it.
 */
#include "platform/render/text/glyph_atlas.h"

#include <algorithm>

namespace {

// Transparent pixels between glyphs, so filtering never blends in a neighbour.
constexpr int PADDING = 1;

// A zero width means nothing is dirty yet; joining that rectangle as it is would stretch the
// result to the page's corner. {1, 1, 20, 10} and {22, 1, 20, 10} give {1, 1, 41, 10}.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.width == 0) {
        return b;
    }
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::clamp(pageSize, 64, MAX_PAGE_SIZE)) {}

GlyphImage GlyphAtlas::Add(PixelSize size, std::span<const uint32_t> pixels) {
    const bool fits = size.width + 2 * PADDING <= pageSize_ && size.height + 2 * PADDING <= pageSize_;
    // Copy reads width * height pixels without checking, so a span of any other length has to be
    // turned away here.
    if (size.width <= 0 || size.height <= 0 || !fits ||
        pixels.size() != static_cast<size_t>(size.width) * static_cast<size_t>(size.height)) {
        return {};
    }
    PixelRect area;
    // Only the newest page is tried. On a fresh page Place cannot fail, because `fits` already
    // allowed for the padding on both sides.
    if (pages_.empty() || !Place(pages_.back(), size, area)) {
        pages_.push_back(
            {std::vector<uint32_t>(static_cast<size_t>(pageSize_) * pageSize_, 0u), 0, {}, 0, 0, 0});
        Place(pages_.back(), size, area);
    }
    Copy(pages_.back(), area, pixels);
    return {PageCount() - 1, area};
}

// On a 64 pixel page, three 20x10 pictures land at x = 1, 22 and 43; a fourth would need 63 + 21 +
// 1 = 85, so it opens a shelf at y = 11 and lies at y = 12. The shelf moves on even when the
// height check then fails, after which Add leaves the page for a new one.
bool GlyphAtlas::Place(Page& page, PixelSize size, PixelRect& area) const {
    const int width = size.width + PADDING;
    const int height = size.height + PADDING;
    if (page.shelfX + width + PADDING > pageSize_) {
        page.shelfY += page.shelfHeight;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + height + PADDING > pageSize_) {
        return false;
    }
    area = {page.shelfX + PADDING, page.shelfY + PADDING, size.width, size.height};
    page.shelfX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

void GlyphAtlas::Copy(Page& page, const PixelRect& area, std::span<const uint32_t> pixels) const {
    for (int row = 0; row < area.height; ++row) {
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(row) * area.width, area.width,
                    page.pixels.begin() + static_cast<ptrdiff_t>(area.y + row) * pageSize_ + area.x);
    }
    page.dirty = Union(page.dirty, area);
}

void GlyphAtlas::Upload(RenderDevice& device) {
    for (Page& page : pages_) {
        UploadPage(device, page);
    }
}

void GlyphAtlas::UploadPage(RenderDevice& device, Page& page) const {
    if (page.texture == 0) {
        // The whole page goes up with the new texture, so whatever was dirty is already included.
        page.texture = device.CreateTexture({pageSize_, pageSize_}, page.pixels);
        page.dirty = {};
        return;
    }
    if (page.dirty.width == 0) {
        return;
    }
    // A reference, so `page.dirty` must not be cleared until UpdateTexture has used it.
    const PixelRect& area = page.dirty;
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(area.width) * area.height);
    for (int row = 0; row < area.height; ++row) {
        const auto start = page.pixels.begin() + static_cast<ptrdiff_t>(area.y + row) * pageSize_ + area.x;
        pixels.insert(pixels.end(), start, start + area.width);
    }
    device.UpdateTexture(page.texture, area, pixels);
    page.dirty = {};
}

void GlyphAtlas::DestroyTextures(RenderDevice& device) {
    for (Page& page : pages_) {
        if (page.texture != 0) {
            device.DestroyTexture(page.texture);
            // Zero makes the next Upload create the texture again with the full page.
            page.texture = 0;
        }
    }
}

TextureId GlyphAtlas::Texture(int page) const {
    return page >= 0 && page < PageCount() ? pages_[page].texture : 0;
}

UvRect GlyphAtlas::Uv(const PixelRect& area) const {
    const auto size = static_cast<float>(pageSize_);
    return {
        {static_cast<float>(area.x) / size, static_cast<float>(area.y) / size},
        {static_cast<float>(area.x + area.width) / size, static_cast<float>(area.y + area.height) / size}};
}
