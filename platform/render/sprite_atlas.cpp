/*
 * Collects named pictures, packs them onto shared pages and makes a texture of each page. Add
 * checks and stores a picture; Upload releases the old textures, packs everything afresh and fills
 * in the frames that Find hands out. A picture added later therefore has no frame until the next
 * Upload. The images stay in their entries, so Upload can be repeated, and Release needs the
 * device that made the textures.
 */
#include "platform/render/sprite_atlas.h"

#include <algorithm>
#include <bit>

#include "platform/log/log.h"

namespace {

// Fills rows of a page left to right; a picture that no longer fits on the row opens a new row below the
// tallest picture of the last one. Pictures come tallest first, so rows waste little.
class ShelfPacker {
public:
    explicit ShelfPacker(int pageSize) : pageSize_(pageSize) {}

    // The top left corner of a free cell of `size`, opening a new page when this one is full.
    std::pair<size_t, PixelRect> Place(PixelSize size) {
        // The row is tried first, then the page. On a page 256 wide, a third cell 100 wide would
        // end at 300, so it starts a new row; if that row would run past the bottom, a new page
        // begins at the top left. A cell larger than a page would still be placed, so Add refuses
        // such pictures beforehand.
        if (x_ + size.width > pageSize_) {
            NextShelf();
        }
        if (y_ + size.height > pageSize_) {
            extents_.push_back({});
            x_ = y_ = shelfHeight_ = 0;
        }
        const PixelRect cell{x_, y_, size.width, size.height};
        x_ += size.width;
        shelfHeight_ = std::max(shelfHeight_, size.height);
        PixelSize& extent = extents_.back();
        // Records how much of the page is really used, so that Pack can make it smaller than the
        // maximum.
        extent = {std::max(extent.width, x_), std::max(extent.height, y_ + shelfHeight_)};
        return {extents_.size() - 1, cell};
    }
    const std::vector<PixelSize>& extents() const { return extents_; }

private:
    void NextShelf() {
        y_ += shelfHeight_;
        x_ = shelfHeight_ = 0;
    }

    int pageSize_;
    int x_ = 0;
    int y_ = 0;
    int shelfHeight_ = 0;
    // Starts with one page, so back() is valid on the first call.
    std::vector<PixelSize> extents_{PixelSize{}};
};

}  // namespace

SpriteAtlas::SpriteAtlas(int maxPageSize) : maxPageSize_(maxPageSize) {}

bool SpriteAtlas::Add(std::string name, Image image) {
    if (entries_.contains(name)) {
        Log::Current().Error("Sprite '" + name + "' is added twice; the first picture is kept");
        return false;
    }
    const PixelSize size = image.size;
    if (size.width <= 0 || size.height <= 0) {
        Log::Current().Error("Sprite '" + name + "' has no pixels and is left out");
        return false;
    }
    // The border on both sides counts towards the size, so a picture exactly as large as a page is
    // refused whenever there is padding.
    if (size.width + 2 * PADDING > maxPageSize_ || size.height + 2 * PADDING > maxPageSize_) {
        Log::Current().Error("Sprite '" + name + "' of " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + " does not fit on an atlas page of " +
                             std::to_string(maxPageSize_) + "x" + std::to_string(maxPageSize_) +
                             " and is left out");
        return false;
    }
    // The name is copied here before the next line moves it away.
    order_.push_back(name);
    entries_.emplace(std::move(name), Entry{std::move(image), {}, {}, false, false});
    return true;
}

void SpriteAtlas::Pack() {
    std::vector<Entry*> tallestFirst;
    for (const std::string& name : order_) {
        tallestFirst.push_back(&entries_.find(name)->second);
    }
    // Pictures of equal height keep the order they were added in, so the same calls to Add give
    // the same layout.
    std::stable_sort(tallestFirst.begin(), tallestFirst.end(), [](const Entry* a, const Entry* b) {
        return a->image.size.height > b->image.size.height;
    });
    ShelfPacker packer(maxPageSize_);
    for (Entry* entry : tallestFirst) {
        const PixelSize size = entry->image.size;
        const auto [page, cell] = packer.Place({size.width + 2 * PADDING, size.height + 2 * PADDING});
        // The placement leaves out the border, so texture coordinates made from it cover just the
        // picture.
        entry->placement = {page, {cell.x + PADDING, cell.y + PADDING, size.width, size.height}};
        entry->placed = true;
    }
    pages_.clear();
    // Both sides are rounded up to a power of two: a used area of 300 by 130 gives a page of 512
    // by 256. The pages must exist at their final size before any picture is copied.
    for (PixelSize extent : packer.extents()) {
        pages_.emplace_back(PixelSize{std::bit_ceil(static_cast<unsigned>(extent.width)),
                                      std::bit_ceil(static_cast<unsigned>(extent.height))});
    }
    for (Entry* entry : tallestFirst) {
        Copy(*entry);
    }
}

void SpriteAtlas::Copy(const Entry& entry) {
    Image& page = pages_[entry.placement.page];
    const PixelRect& area = entry.placement.area;
    const int width = entry.image.size.width;
    const int height = entry.image.size.height;
    // Fills the border by repeating the nearest edge pixel: for a picture 4 wide, column -1 reads
    // column 0 and column 4 reads column 3. Filtering at the picture's edge then blends with its
    // own colour rather than a neighbour's.
    for (int y = -PADDING; y < height + PADDING; ++y) {
        for (int x = -PADDING; x < width + PADDING; ++x) {
            page.At(area.x + x, area.y + y) =
                entry.image.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
}

bool SpriteAtlas::Upload(RenderDevice& device) {
    // Clears textures_ as well, so that the indices filled in below line up with pages_.
    Release(device);
    Pack();
    bool complete = true;
    for (size_t page = 0; page < pages_.size(); ++page) {
        const TextureId texture = device.CreateTexture(pages_[page].size, pages_[page].pixels);
        if (texture == 0) {
            Log::Current().Error("The device could not make sprite atlas page " + std::to_string(page) +
                                 "; its sprites draw as plain quads");
            complete = false;
        }
        // A failed page is stored as zero too, which keeps later pages at their own index. Its
        // sprites still get a frame, with texture zero.
        textures_.push_back(texture);
    }
    for (auto& [name, entry] : entries_) {
        const Image& page = pages_[entry.placement.page];
        const PixelRect& area = entry.placement.area;
        const float pageWidth = static_cast<float>(page.size.width);
        const float pageHeight = static_cast<float>(page.size.height);
        // Pixel positions become fractions of the page: an area from 64 to 128 on a page 256 wide
        // runs from 0.25 to 0.5.
        entry.frame = {textures_[entry.placement.page],
                       {static_cast<float>(area.x) / pageWidth, static_cast<float>(area.y) / pageHeight},
                       {static_cast<float>(area.x + area.width) / pageWidth,
                        static_cast<float>(area.y + area.height) / pageHeight},
                       entry.image.size};
        entry.uploaded = true;
    }
    return complete;
}

// Images and placements are kept; just the textures go. Find then returns null until the next
// Upload.
void SpriteAtlas::Release(RenderDevice& device) {
    for (TextureId texture : textures_) {
        if (texture != 0) {
            device.DestroyTexture(texture);
        }
    }
    textures_.clear();
    for (auto& [name, entry] : entries_) {
        entry.uploaded = false;
    }
}

// Null for an unknown name and also for a picture that is not uploaded. The frame belongs to the
// atlas, and the next Upload overwrites it.
const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.uploaded ? &found->second.frame : nullptr;
}

// Works before any Upload, since it returns the stored picture and not its copy on a page.
const Image* SpriteAtlas::Pixels(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() ? &found->second.image : nullptr;
}

// Available once Pack has run and still there after Release; packing again may change it.
const SpriteAtlas::Placement* SpriteAtlas::PlacementOf(std::string_view name) const {
    const auto found = entries_.find(name);
    return found != entries_.end() && found->second.placed ? &found->second.placement : nullptr;
}
