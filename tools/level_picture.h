#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/game_mode.h"
#include "platform/render/render_device.h"

// A picture of a level as a player sees it when it starts: a fresh profile in a headless game of its own, the
// game scene built as the game builds it on a level folder (<folder>/<Mode>/<n>.json, prefabs beside the
// folder), the level started as the level list starts it, and the frame drawn through the software renderer
// at the window's size, as a screenshot is.
struct LevelPicture {
    // Game seconds from the start to the picture: past the level's appearance pause, before a resting level
    // has moved.
    static constexpr double APPEARANCE_SECONDS = 0.5;

    PixelSize size;
    // 0xRRGGBBAA, row by row from the top; empty when the level could not be drawn.
    std::vector<uint32_t> pixels;
    // The level's `totalPossibleSlice`.
    int par = 0;
    // Why there is no picture; empty when there is one.
    std::string error;

    // `withHint` shows every segment of the level's hint, as a player who has bought them all sees it.
    static LevelPicture Draw(const std::filesystem::path& levelFolder, GameMode mode, int number,
                             bool withHint);
};
