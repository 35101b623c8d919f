/*
 * Opens font faces through SDL_ttf and answers questions about their glyphs. An open face holds
 * one probe font for questions that do not depend on size, and a cache of fonts by point size that
 * is filled on first use and feeds the metrics and Rasterise. Rasterise renders a glyph, trims the
 * empty border and reports where the remaining pixels sit relative to the pen and the baseline.
 */
#include "platform/render/text/font_face.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "platform/log/log.h"

namespace {

// The point size a face is first opened at, before anyone asks for a size.
constexpr int PROBE_POINT_SIZE = 32;

// FreeType stays loaded while any face is open; SDL_ttf counts the calls.
class TrueTypeUse {
public:
    TrueTypeUse() : ready_(TTF_Init() == 0) {
        if (!ready_) {
            Log::Current().Error(std::string("Cannot start the font rasteriser: ") + TTF_GetError());
        }
    }
    ~TrueTypeUse() {
        // Only a successful start is matched by a quit, which keeps the library's count balanced.
        if (ready_) {
            TTF_Quit();
        }
    }
    // A copy would quit a second time for a single start.
    TrueTypeUse(const TrueTypeUse&) = delete;
    TrueTypeUse& operator=(const TrueTypeUse&) = delete;

    bool ready() const { return ready_; }

private:
    bool ready_;
};

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

FontHandle OpenAt(const std::string& path, long faceIndex, int pointSize) {
    FontHandle font(TTF_OpenFontIndex(path.c_str(), pointSize, faceIndex));
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    }
    return font;
}

// Right and bottom are exclusive, so the width is right minus left.
struct Crop {
    int left;
    int top;
    int right;
    int bottom;
};

// The pitch is in bytes and may exceed the width of the pixels, so the row is found in bytes
// before the cast. The surface must have 32-bit pixels.
const uint32_t* Row(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                             static_cast<ptrdiff_t>(y) * surface.pitch);
}

// The smallest box holding every pixel with any coverage; empty (right <= left) when there is none.
Crop VisibleArea(const SDL_Surface& surface) {
    // Starts inside out, so the first visible pixel sets all four sides and a blank surface stays
    // empty.
    Crop crop{surface.w, surface.h, 0, 0};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if ((Row(surface, y)[x] >> 24) != 0) {
                crop = {std::min(crop.left, x), std::min(crop.top, y), std::max(crop.right, x + 1),
                        std::max(crop.bottom, y + 1)};
            }
        }
    }
    return crop;
}

// The surface's ARGB pixels inside `crop` as 0xRRGGBBAA.
std::vector<uint32_t> RgbaPixels(const SDL_Surface& surface, const Crop& crop) {
    std::vector<uint32_t> pixels;
    for (int y = crop.top; y < crop.bottom; ++y) {
        for (int x = crop.left; x < crop.right; ++x) {
            const uint32_t argb = Row(surface, y)[x];
            // Moves alpha from the top byte to the bottom: 0x80FFFFFF becomes 0xFFFFFF80.
            pixels.push_back((argb << 8) | (argb >> 24));
        }
    }
    return pixels;
}

}  // namespace

struct FontFace::Sizes {
    // First, so FreeType is shut down only after every font below is closed.
    TrueTypeUse library;
    std::string path;
    long faceIndex = 0;
    FontHandle probe;
    std::map<int, FontHandle> fonts;

    // Opens each size once and keeps it until the face is destroyed; the caller must not close the
    // result. A failed size is not stored, so the next request tries it again.
    TTF_Font* At(int pointSize) {
        auto found = fonts.find(pointSize);
        if (found == fonts.end()) {
            FontHandle font = OpenAt(path, faceIndex, pointSize);
            if (!font) {
                Log::Current().Error("Cannot open " + path + " at " + std::to_string(pointSize) +
                                     " points: " + TTF_GetError());
                // The probe stands in, so callers still get a usable font, though its metrics are
                // for the probe's size.
                return probe.get();
            }
            found = fonts.emplace(pointSize, std::move(font)).first;
        }
        return found->second.get();
    }
};

FontFace::FontFace(std::unique_ptr<Sizes> sizes) : sizes_(std::move(sizes)) {}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, long faceIndex) {
    auto sizes = std::make_unique<Sizes>();
    // Making the sizes has already started the library, which must be running before a font is
    // opened.
    if (!sizes->library.ready()) {
        return nullptr;
    }
    sizes->path = path;
    sizes->faceIndex = faceIndex;
    sizes->probe = OpenAt(path, faceIndex, PROBE_POINT_SIZE);
    if (!sizes->probe) {
        Log::Current().Error("Cannot open font " + path + " (face " + std::to_string(faceIndex) +
                             "): " + TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(std::move(sizes)));
}

long FontFace::FindFace(const std::string& path, std::string_view familyName, long fallback) {
    // Declared before the font handles, so they are closed while the library is still running.
    const TrueTypeUse library;
    if (!library.ready()) {
        return fallback;
    }
    const FontHandle first = OpenAt(path, 0, PROBE_POINT_SIZE);
    // If face 0 cannot be opened the count is 0 and the fallback is returned.
    const long faceCount = first ? TTF_FontFaces(first.get()) : 0;
    for (long index = 0; index < faceCount; ++index) {
        const FontHandle face = OpenAt(path, index, PROBE_POINT_SIZE);
        const char* family = face ? TTF_FontFaceFamilyName(face.get()) : nullptr;
        // The name must match exactly, including case; the first matching face wins.
        if (family != nullptr && familyName == family) {
            return index;
        }
    }
    return fallback;
}

std::string FontFace::FamilyName() const {
    const char* family = TTF_FontFaceFamilyName(sizes_->probe.get());
    return family != nullptr ? family : "";
}

bool FontFace::Has(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(sizes_->probe.get(), codepoint) != 0;
}

int FontFace::Advance(char32_t codepoint, int pointSize) {
    // Stays 0 if the metrics cannot be read.
    int advance = 0;
    TTF_GlyphMetrics32(sizes_->At(pointSize), codepoint, nullptr, nullptr, nullptr, nullptr, &advance);
    return advance;
}

int FontFace::Kerning(char32_t previous, char32_t codepoint, int pointSize) {
    return TTF_GetFontKerningSizeGlyphs32(sizes_->At(pointSize), previous, codepoint);
}

int FontFace::LineSkip(int pointSize) {
    return TTF_FontLineSkip(sizes_->At(pointSize));
}

int FontFace::Ascent(int pointSize) {
    return TTF_FontAscent(sizes_->At(pointSize));
}

GlyphBitmap FontFace::Rasterise(char32_t codepoint, int pointSize) {
    TTF_Font* font = sizes_->At(pointSize);
    int minX = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, nullptr, nullptr, nullptr, nullptr) != 0) {
        return {};
    }
    // The picture starts at the pen, or where the glyph reaches left of it, with the ascent line on top.
    const int surfaceLeft = std::min(0, minX);
    const int surfaceTop = TTF_FontAscent(font);
    // Rendered in white, so the glyph's coverage is carried by alpha alone.
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* surface =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    // Freed before the check so that a failed conversion does not leak it; SDL accepts null here.
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return {};
    }
    const Crop crop = VisibleArea(*surface);
    GlyphBitmap bitmap;
    // A glyph without visible pixels, such as a space, returns an empty bitmap.
    if (crop.right > crop.left) {
        // The offsets undo the crop: with an ascent of 30 and 8 blank rows on top, the bitmap's
        // top is 22 above the baseline; a glyph reaching 2 pixels left of the pen, with no blank
        // columns, starts at -2.
        bitmap = {crop.right - crop.left, crop.bottom - crop.top, surfaceLeft + crop.left,
                  surfaceTop - crop.top, RgbaPixels(*surface, crop)};
    }
    SDL_FreeSurface(surface);
    return bitmap;
}
