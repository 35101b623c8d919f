#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A glyph's picture, cropped to its visible pixels (0xRRGGBBAA, white with coverage in alpha). `left` and
// `top` place its top left corner from the pen on the baseline, in pixels, y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint32_t> pixels;
};

// One face of a font file, opened at each point size it is asked for. Measures are whole pixels.
class FontFace {
public:
    // Null (with the reason logged) when the file cannot be opened.
    static std::unique_ptr<FontFace> Open(const std::string& path, long faceIndex);
    // The face of a font collection whose family is `familyName` ("Noto Sans CJK SC"); `fallback` when no
    // face has that name.
    static long FindFace(const std::string& path, std::string_view familyName, long fallback);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    std::string FamilyName() const;
    bool Has(char32_t codepoint) const;
    int Advance(char32_t codepoint, int pointSize);
    int Kerning(char32_t previous, char32_t codepoint, int pointSize);
    int LineSkip(int pointSize);
    int Ascent(int pointSize);
    // Empty when the glyph has no visible pixels.
    GlyphBitmap Rasterise(char32_t codepoint, int pointSize);

private:
    struct Sizes;
    explicit FontFace(std::unique_ptr<Sizes> sizes);

    std::unique_ptr<Sizes> sizes_;
};
