#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/level_picture.h"

// The levels of one chapter side by side in a 4×4 grid, for a level maker to see a chapter at a glance:
// each tile a level's first frame scaled down, labelled with its number and par; a level without a picture
// is an empty tile named "missing".
class ContactSheet {
public:
    static constexpr int COLUMNS = 4;
    // A tile is the game's frame shrunk this many times.
    static constexpr int SHRINK = 4;

    struct Tile {
        int level = 0;
        // No pixels: the tile is shown as missing.
        LevelPicture picture;
    };

    // Writes the sheet as a PNG titled `title`; the error text when it could not.
    static std::optional<std::string> Write(const std::string& title, const std::vector<Tile>& tiles,
                                            const std::filesystem::path& file);
};
