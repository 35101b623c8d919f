/*
 * Answers measuring and drawing questions for single codepoints and remembers each answer.
 * SetLanguage picks the family tried first and the CJK face index, then OpenFaces reopens the four
 * faces and empties the tables. After that a query goes through FaceFor to a face slot, and the
 * slot, point size and codepoint are packed into the key of a table entry, filled on first use.
 * Pictures go to the atlas, which a language change does not empty, so images handed out earlier
 * keep their places.
 */
#include "platform/render/text/glyph_cache.h"

#include <algorithm>

namespace {

// Rasterising at the next size up and scaling down keeps glyphs sharp; a handful of sizes keeps the atlas
// small.
constexpr int POINT_SIZES[] = {12, 16, 24, 32, 48, 64, 96, 128};
// Measures are whole pixels, so taking the line height per point at a larger size keeps the
// rounding error small.
constexpr int MEASURE_POINT_SIZE = 64;

struct CjkRegion {
    std::string_view language;
    std::string_view family;
    long usualFace;
};

// Where the faces usually sit in NotoSansCJK-*.ttc; the family names decide when a build orders them
// differently.
constexpr CjkRegion CJK_REGIONS[] = {
    {"JP", "Noto Sans CJK JP", 0},
    {"KO", "Noto Sans CJK KR", 1},
    {"CN", "Noto Sans CJK SC", 2},
};

// Index into `faces_`: 0 Latin, 1 Latin bold, 2 CJK, 3 CJK bold.
int Slot(FontFamily family, bool bold) {
    return (family == FontFamily::Cjk ? 2 : 0) + (bold ? 1 : 0);
}

FontFamily Other(FontFamily family) {
    return family == FontFamily::Latin ? FontFamily::Cjk : FontFamily::Latin;
}

}  // namespace

// "EN" is not among the CJK regions, so Latin comes first, and the faces are open as soon as the
// cache exists.
GlyphCache::GlyphCache(FontSet fonts) : fonts_(std::move(fonts)) {
    SetLanguage("EN");
}

GlyphCache::~GlyphCache() = default;

void GlyphCache::SetLanguage(std::string_view code) {
    primary_ = FontFamily::Latin;
    // Codes outside the table still need a CJK face for stray characters and get the JP one.
    long faceIndex = CJK_REGIONS[0].usualFace;
    std::string_view family = CJK_REGIONS[0].family;
    for (const CjkRegion& region : CJK_REGIONS) {
        if (region.language == code) {
            primary_ = FontFamily::Cjk;
            faceIndex = region.usualFace;
            family = region.family;
        }
    }
    // Only a real CJK file has regional faces to search. The index found in the regular file is
    // used for the bold one too.
    if (fonts_.cjk.family == FontFamily::Cjk) {
        faceIndex = FontFace::FindFace(fonts_.cjk.path, family, faceIndex);
    }
    cjkFaceIndex_ = faceIndex;
    OpenFaces();
}

// The tables are keyed by slot, so their entries would describe the wrong font once a slot holds
// another face. Clearing them also ends every reference that Rasterised has returned.
void GlyphCache::OpenFaces() {
    directFaces_.fill(0);
    faceByCodepoint_.clear();
    glyphs_.clear();
    kernings_.clear();
    lineMetrics_.clear();
    for (FontFamily family : {FontFamily::Latin, FontFamily::Cjk}) {
        for (bool bold : {false, true}) {
            const FontFile& file = fonts_.Face(family, bold);
            // The index belongs to the CJK collection, so a Latin file is opened at face 0 even in
            // a CJK slot.
            const long index = file.family == FontFamily::Cjk ? cjkFaceIndex_ : 0;
            faces_[Slot(family, bold)] = file.found() ? FontFace::Open(file.path, index) : nullptr;
        }
    }
    // LineFace dereferences a face, so it must not be called when none has opened.
    if (hasFonts()) {
        lineSkipPerPoint_ = static_cast<float>(LineFace().LineSkip(MEASURE_POINT_SIZE)) / MEASURE_POINT_SIZE;
    }
}

bool GlyphCache::hasFonts() const {
    return std::any_of(faces_.begin(), faces_.end(), [](const auto& face) { return face != nullptr; });
}

// If the face needs 75 pixels per line at 64 points, that is about 1.17 per point; lines of 30
// pixels then ask for 25.6 points and get 32. Lines too tall for the largest size get 128 and have
// to be scaled up.
int GlyphCache::PointSizeFor(float linePixels) const {
    const float points = linePixels / lineSkipPerPoint_;
    for (int size : POINT_SIZES) {
        if (static_cast<float>(size) >= points) {
            return size;
        }
    }
    return POINT_SIZES[std::size(POINT_SIZES) - 1];
}

// Expects one of POINT_SIZES: 32 gives 3, but 30 would also give 3 and share its table entries.
int GlyphCache::PointIndex(int pointSize) {
    const auto* found = std::lower_bound(std::begin(POINT_SIZES), std::end(POINT_SIZES), pointSize);
    return static_cast<int>(found - std::begin(POINT_SIZES));
}

// Lines are as tall as the Latin regular face makes them, in every language: the CJK face's much taller
// line would otherwise make its glyphs look a size smaller than Latin text of the same line height. Only
// asked for when there are fonts.
FontFace& GlyphCache::LineFace() {
    int slot = Slot(FontFamily::Latin, false);
    // Moves on only while the current slot is empty. The last candidate is returned unchecked,
    // which is why at least one face must be open.
    for (int candidate :
         {Slot(FontFamily::Cjk, false), Slot(FontFamily::Latin, true), Slot(FontFamily::Cjk, true)}) {
        if (!faces_[slot]) {
            slot = candidate;
        }
    }
    return *faces_[slot];
}

int GlyphCache::LineSkip(int pointSize) {
    auto [found, added] = lineMetrics_.try_emplace(pointSize);
    if (added) {
        found->second = {LineFace().LineSkip(pointSize), LineFace().Ascent(pointSize)};
    }
    return found->second.first;
}

int GlyphCache::Ascent(int pointSize) {
    // Makes sure the entry exists. Without it, `[]` would insert zeros that LineSkip would later
    // take for measured values.
    LineSkip(pointSize);
    return lineMetrics_[pointSize].second;
}

int GlyphCache::FaceFor(char32_t codepoint, bool bold) {
    // The lowest bit is the weight: 'A' (0x41) has key 130 in regular and 131 in bold. Below
    // DIRECT_FACE_LIMIT the largest key is 4095, the last index of `directFaces_`.
    const uint32_t key = (static_cast<uint32_t>(codepoint) << 1) | (bold ? 1u : 0u);
    if (codepoint < DIRECT_FACE_LIMIT) {
        int8_t& face = directFaces_[key];
        // Stored one up, so the zero the table starts with means "not chosen yet".
        if (face == 0) {
            face = static_cast<int8_t>(ChooseFace(codepoint, bold) + 1);
        }
        return face - 1;
    }
    auto [found, added] = faceByCodepoint_.try_emplace(key, -1);
    if (added) {
        found->second = ChooseFace(codepoint, bold);
    }
    return found->second;
}

int GlyphCache::ChooseFace(char32_t codepoint, bool bold) const {
    const int own = Slot(primary_, bold);
    const int other = Slot(Other(primary_), bold);
    if (faces_[own] && faces_[own]->Has(codepoint)) {
        return own;
    }
    if (faces_[other] && faces_[other]->Has(codepoint)) {
        return other;
    }
    // Neither face has the glyph, so an open face is still chosen, the language's own first; -1
    // means that neither family is open in this weight.
    return faces_[own] ? own : faces_[other] ? other : -1;
}

// `face` must be a valid slot, not -1. The key holds it from bit 40, the size index from bit 32
// and the codepoint below: slot 2, 32 points and 'A' give 0x20300000041. The advance is measured
// at once, while the picture waits for Rasterised.
GlyphCache::Entry& GlyphCache::Find(int face, char32_t codepoint, int pointSize) {
    const uint64_t key = (static_cast<uint64_t>(face) << 40) |
                         (static_cast<uint64_t>(PointIndex(pointSize)) << 32) |
                         static_cast<uint64_t>(codepoint);
    auto [found, added] = glyphs_.try_emplace(key);
    if (added) {
        found->second.advance = faces_[face]->Advance(codepoint, pointSize);
    }
    return found->second;
}

int GlyphCache::Advance(char32_t codepoint, bool bold, int pointSize) {
    const int face = FaceFor(codepoint, bold);
    return face < 0 ? 0 : Find(face, codepoint, pointSize).advance;
}

int GlyphCache::Kerning(char32_t previous, char32_t codepoint, bool bold, int pointSize) {
    const int face = FaceFor(codepoint, bold);
    // Kerning exists only within one font, so a pair drawn by two faces gets none.
    if (face < 0 || FaceFor(previous, bold) != face) {
        return 0;
    }
    // 21 bits hold any Unicode codepoint (up to 0x10FFFF), which leaves bits 42 to 47 for the size
    // index and the bits above for the face.
    const uint64_t key = (static_cast<uint64_t>(face) << 48) |
                         (static_cast<uint64_t>(PointIndex(pointSize)) << 42) |
                         (static_cast<uint64_t>(previous & 0x1FFFFF) << 21) | (codepoint & 0x1FFFFF);
    auto [found, added] = kernings_.try_emplace(key);
    if (added) {
        found->second = faces_[face]->Kerning(previous, codepoint, pointSize);
    }
    return found->second;
}

const GlyphCache::Glyph& GlyphCache::Rasterised(char32_t codepoint, bool bold, int pointSize) {
    static const Glyph NONE;
    const int face = FaceFor(codepoint, bold);
    if (face < 0) {
        return NONE;
    }
    Entry& entry = Find(face, codepoint, pointSize);
    // A flag, because a space has no atlas page even after rasterising and would otherwise be
    // rasterised on every call.
    if (!entry.rasterised) {
        const GlyphBitmap bitmap = faces_[face]->Rasterise(codepoint, pointSize);
        entry.glyph = {atlas_.Add({bitmap.width, bitmap.height}, bitmap.pixels), bitmap.left, bitmap.top};
        entry.rasterised = true;
    }
    return entry.glyph;
}

std::string GlyphCache::FaceName(char32_t codepoint, bool bold) {
    const int face = FaceFor(codepoint, bold);
    return face < 0 ? "" : faces_[face]->FamilyName();
}
