#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

enum class FontFamily { Latin, Cjk };

// A font file standing in for one of the game's faces; `family` says which file it really is, so a CJK
// collection standing in for the Latin face still gets its face chosen by language. No path: no font.
struct FontFile {
    std::string path;
    FontFamily family = FontFamily::Latin;

    bool found() const { return !path.empty(); }
};

struct FontSet {
    FontFile latin;
    FontFile latinBold;
    FontFile cjk;
    FontFile cjkBold;

    const FontFile& Face(FontFamily family, bool bold) const;
};

// Finds the game's fonts (DejaVu Sans for Latin text, Noto Sans CJK for Chinese, Japanese and Korean) on
// the device at run time: they are system fonts, not shipped with the game.
class FontLibrary {
public:
    static constexpr const char* LATIN_REGULAR = "DejaVuSans.ttf";
    static constexpr const char* LATIN_BOLD = "DejaVuSans-Bold.ttf";
    static constexpr const char* CJK_REGULAR = "NotoSansCJK-Regular.ttc";
    static constexpr const char* CJK_BOLD = "NotoSansCJK-Bold.ttc";

    // Where desktop Linux and Android keep their fonts.
    static std::span<const std::filesystem::path> SystemFolders();
    // The folder named by KERFEL_FONT_DIR when it is set, then `systemFolders`.
    static std::vector<std::filesystem::path> SearchFolders(
        std::span<const std::filesystem::path> systemFolders);

    // Looks through `folders` and everything below them, earlier folders first. Each missing file is
    // logged once and its face filled by its other weight, then by the other family; faces that stay
    // empty have no font at all.
    static FontSet Find(const std::vector<std::filesystem::path>& folders);
};
