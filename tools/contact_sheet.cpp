/*
 * Lays out level pictures as a labelled grid on an offscreen frame and saves that frame as a PNG.
 * The sheet's size follows from the number of tiles; each tile is then either averaged down on the
 * CPU and uploaded as a texture, or drawn as a plain placeholder. Rectangles and text both end up
 * as triangles on the same device. The textures have to outlive the finished frame, so they are
 * collected while drawing and destroyed after saving.
 */
#include "tools/contact_sheet.h"

#include <algorithm>
#include <array>
#include <span>

#include "platform/core/affine2.h"
#include "platform/render/draw_list.h"
#include "platform/render/png_writer.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/text_engine.h"
#include "platform/render/window.h"

namespace {

// All in pixels of the sheet: the space between tiles, the strip for the title at the top, and the
// strip for the label under each tile.
constexpr int GAP = 10;
constexpr int HEADER = 44;
constexpr int LABEL = 28;
constexpr float TITLE_SIZE = 24.0f;
constexpr float LABEL_SIZE = 17.0f;
const Color BACKGROUND{0.12f, 0.13f, 0.16f, 1.0f};
const Color EMPTY_TILE{0.22f, 0.23f, 0.27f, 1.0f};
const Color TEXT{0.94f, 0.94f, 0.96f, 1.0f};
const Color FAINT_TEXT{0.62f, 0.63f, 0.68f, 1.0f};

// Sums of 8-bit channels. A 4×4 block adds up to at most 16 × 255 = 4080, far below what 32 bits
// hold.
struct Channels {
    uint32_t r = 0, g = 0, b = 0, a = 0;
};

// Each pixel of the tile averages a SHRINK×SHRINK block of the frame, so thin outlines stay visible.
std::vector<uint32_t> Shrunk(const LevelPicture& picture, PixelSize tile) {
    // The frame must be at least S times the tile in both directions, or the reads below run past
    // its pixels. Write ensures this by accepting only pictures of the exact frame size, from
    // which the tile size is divided.
    constexpr int S = ContactSheet::SHRINK;
    std::vector<uint32_t> pixels(static_cast<size_t>(tile.width * tile.height));
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            Channels sum;
            for (int dy = 0; dy < S; ++dy) {
                for (int dx = 0; dx < S; ++dx) {
                    // Rows lie one after another, so tile pixel (2, 1) reads from frame column 8,
                    // row 4 onwards: index 4 × width + 8 for its first sample.
                    const uint32_t p =
                        picture.pixels[static_cast<size_t>((y * S + dy) * picture.size.width + x * S + dx)];
                    // Red sits in the top byte and alpha in the lowest. Red needs no mask, since
                    // nothing is left above it after the shift.
                    sum.r += p >> 24;
                    sum.g += (p >> 16) & 0xFF;
                    sum.b += (p >> 8) & 0xFF;
                    sum.a += p & 0xFF;
                }
            }
            // Division rounds down, and a full block gives 4080 / 16 = 255, so white stays white
            // and no channel can spill into its neighbour when packed again.
            const uint32_t n = S * S;
            pixels[static_cast<size_t>(y * tile.width + x)] =
                (sum.r / n) << 24 | (sum.g / n) << 16 | (sum.b / n) << 8 | (sum.a / n);
        }
    }
    return pixels;
}

void FillRect(RenderDevice& device, TextureId texture, PixelRect area, Color color) {
    const float x0 = static_cast<float>(area.x);
    const float y0 = static_cast<float>(area.y);
    const float x1 = x0 + static_cast<float>(area.width);
    const float y1 = y0 + static_cast<float>(area.height);
    // The corners run round the rectangle from the top left, with y down, and the texture
    // coordinates follow them, so the first row of a picture lands at the top.
    const std::array<RenderVertex, 4> corners = {
        RenderVertex{{x0, y0}, color, {0.0f, 0.0f}}, RenderVertex{{x1, y0}, color, {1.0f, 0.0f}},
        RenderVertex{{x1, y1}, color, {1.0f, 1.0f}}, RenderVertex{{x0, y1}, color, {0.0f, 1.0f}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
    device.DrawTriangles(texture, corners, indices);
}

// Text centred on `centre`, in pixels of the sheet.
void DrawText(RenderDevice& device, TextEngine& text, const std::string& words, Vec2 centre, float size,
              Color color) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.horizontal = HorizontalAlignment::Center;
    style.vertical = VerticalAlignment::Middle;
    DrawList list;
    // The layout has y up; the sheet's pixels have y down.
    text.AddToDrawList(list, text.Layout(words, style, 1.0f), Affine2::FromTRS(centre, 0.0f, {1.0f, -1.0f}),
                       SortKey{});
    const std::span<const RenderVertex> vertices = list.vertices();
    const std::span<const int> indices = list.indices();
    for (size_t i = 0; i < list.batches().size(); ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        // A batch stores where its vertices begin but its end comes from the next batch, or from
        // the end of the list for the last one. With 60 vertices and batches starting at 0 and 40,
        // the spans are 0 to 39 and 40 to 59. The indices are passed on unchanged, which relies on
        // them counting from the batch's own first vertex.
        const size_t end =
            i + 1 < list.batches().size() ? list.batches()[i + 1].firstVertex : vertices.size();
        device.DrawTriangles(batch.texture, vertices.subspan(batch.firstVertex, end - batch.firstVertex),
                             indices.subspan(batch.firstIndex, batch.indexCount), batch.blend);
    }
}

}  // namespace

// An empty result means success; otherwise it holds the error text.
std::optional<std::string> ContactSheet::Write(const std::string& title, const std::vector<Tile>& tiles,
                                               const std::filesystem::path& file) {
    const PixelSize frame = Window::Settings{}.size;
    const PixelSize tile{frame.width / SHRINK, frame.height / SHRINK};
    // Rounds up to whole rows: 5 tiles give (5 + 3) / 4 = 2. No tiles would give 0, so the minimum
    // of 1 keeps room for an empty row under the title.
    const int rows = std::max(1, (static_cast<int>(tiles.size()) + COLUMNS - 1) / COLUMNS);
    // Four columns need five gaps, one at each outer edge and three between. Downwards each row
    // brings one gap, which follows its label.
    const PixelSize sheet{COLUMNS * tile.width + (COLUMNS + 1) * GAP,
                          HEADER + rows * (tile.height + LABEL) + rows * GAP};
    const std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(sheet);
    if (!device) {
        return "no offscreen frame could be made for the sheet";
    }
    // Declared after the device whose pointer it receives, so it is destroyed first.
    TextEngine text(device.get());
    // Freed once the frame is finished: the renderer may still hold draws that use them.
    std::vector<TextureId> textures;
    device->Clear(BACKGROUND);
    DrawText(*device, text, title, {sheet.width / 2.0f, HEADER / 2.0f}, TITLE_SIZE, TEXT);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& entry = tiles[i];
        // Tiles fill the grid row by row: index 6 goes to column 2 of row 1.
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        const PixelRect area{GAP + column * (tile.width + GAP), HEADER + row * (tile.height + LABEL + GAP),
                             tile.width, tile.height};
        const Vec2 labelCentre{area.x + tile.width / 2.0f, area.y + tile.height + LABEL / 2.0f};
        // Both checks are needed: Shrunk trusts the size when it indexes, so a matching size with
        // no pixels would read out of bounds.
        const bool drawn = entry.picture.size == frame && !entry.picture.pixels.empty();
        if (!drawn) {
            FillRect(*device, 0, area, EMPTY_TILE);
            DrawText(*device, text, "missing", {area.x + tile.width / 2.0f, area.y + tile.height / 2.0f},
                     LABEL_SIZE, FAINT_TEXT);
            DrawText(*device, text, "Level " + std::to_string(entry.level), labelCentre, LABEL_SIZE, TEXT);
            continue;
        }
        const TextureId texture = device->CreateTexture(tile, Shrunk(entry.picture, tile));
        textures.push_back(texture);
        FillRect(*device, texture, area, Color{1.0f, 1.0f, 1.0f, 1.0f});
        DrawText(*device, text,
                 "Level " + std::to_string(entry.level) + "   par " + std::to_string(entry.picture.par),
                 labelCentre, LABEL_SIZE, TEXT);
    }
    device->Present();
    // The error is held back and not returned at once, so that the textures are destroyed on
    // failure too.
    std::optional<std::string> error = SaveScreenshot(*device, file.string());
    for (const TextureId texture : textures) {
        device->DestroyTexture(texture);
    }
    return error;
}
