#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/image.h"
#include "platform/render/sprite_frame.h"

// Pictures packed into as few textures as possible. Pictures are added by name, then `Upload` packs them
// onto pages and makes one texture per page; `Find` answers from then on. Each picture sits in a border of
// copies of its own edge pixels, so linear filtering never pulls in a neighbour's colour. Pages are a power
// of two each way, so every texel edge is exact in texture coordinates.
class SpriteAtlas : public SpriteSource {
public:
    static constexpr int MAX_PAGE_SIZE = 2048;
    static constexpr int PADDING = 2;

    // Where a picture went: its page and its pixel area there (without the padding).
    struct Placement {
        size_t page = 0;
        PixelRect area;
    };

    explicit SpriteAtlas(int maxPageSize = MAX_PAGE_SIZE);

    // False (and a log line) when the name is taken, in which case the first picture stays, or when the
    // picture is empty or cannot fit on a page.
    bool Add(std::string name, Image image);
    // Lays every picture out on pages; Upload does it too, this is for tools and tests without a device.
    void Pack();
    // Packs every picture and makes the page textures. False when the device could not make a page; the
    // pictures on it are then found with texture 0 and draw as plain quads.
    bool Upload(RenderDevice& device);
    // Destroys the page textures made by Upload.
    void Release(RenderDevice& device);

    const SpriteFrame* Find(std::string_view name) const override;
    // The picture as added, for tests and tools.
    const Image* Pixels(std::string_view name) const;
    // Null until the picture has been packed.
    const Placement* PlacementOf(std::string_view name) const;
    // The packed pages, as handed to the device.
    const std::vector<Image>& pages() const { return pages_; }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Image image;
        Placement placement;
        SpriteFrame frame;
        bool placed = false;
        bool uploaded = false;
    };

    void Copy(const Entry& entry);

    int maxPageSize_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<std::string> order_;
    std::vector<Image> pages_;
    std::vector<TextureId> textures_;
};
