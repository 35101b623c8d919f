#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/text/font_face.h"
#include "platform/render/text/font_library.h"
#include "platform/render/text/glyph_atlas.h"
#include "platform/render/text/glyph_metrics.h"

// The game's faces and everything measured or rasterised with them, in pixels. Each codepoint is drawn by
// the face of the language's own family when it has the glyph, else by the other family. Glyphs are only
// made at a few point sizes, so a text shown at many scales still shares one set of pictures.
class GlyphCache {
public:
    struct Glyph {
        GlyphImage image;
        int left = 0;
        int top = 0;
    };

    explicit GlyphCache(FontSet fonts);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // "CN", "JP" and "KO" set CJK text first, in that region's glyph forms; any other code sets Latin text.
    void SetLanguage(std::string_view code);
    bool hasFonts() const;

    // The point size for lines about `linePixels` tall: the next larger of the sizes glyphs are made at.
    int PointSizeFor(float linePixels) const;
    int LineSkip(int pointSize);
    int Ascent(int pointSize);
    int Advance(char32_t codepoint, bool bold, int pointSize);
    int Kerning(char32_t previous, char32_t codepoint, bool bold, int pointSize);
    const Glyph& Rasterised(char32_t codepoint, bool bold, int pointSize);
    // The family of the face that draws `codepoint`; empty without fonts.
    std::string FaceName(char32_t codepoint, bool bold);

    GlyphAtlas& atlas() { return atlas_; }

private:
    struct Entry {
        int advance = 0;
        bool rasterised = false;
        Glyph glyph;
    };
    static constexpr int FACE_COUNT = 4;

    void OpenFaces();
    int FaceFor(char32_t codepoint, bool bold);
    int ChooseFace(char32_t codepoint, bool bold) const;
    FontFace& LineFace();
    Entry& Find(int face, char32_t codepoint, int pointSize);
    static int PointIndex(int pointSize);

    FontSet fonts_;
    FontFamily primary_ = FontFamily::Latin;
    long cjkFaceIndex_ = 0;
    std::array<std::unique_ptr<FontFace>, FACE_COUNT> faces_;
    float lineSkipPerPoint_ = 1.0f;
    // Latin, Greek and Cyrillic are looked up directly; they are most of what the game shows.
    static constexpr char32_t DIRECT_FACE_LIMIT = 0x800;
    std::array<int8_t, 2 * DIRECT_FACE_LIMIT> directFaces_{};
    std::unordered_map<uint32_t, int> faceByCodepoint_;
    std::unordered_map<uint64_t, Entry> glyphs_;
    std::unordered_map<uint64_t, int> kernings_;
    std::unordered_map<int, std::pair<int, int>> lineMetrics_;
    GlyphAtlas atlas_;
};
