#pragma once

#include <cstdint>
#include <memory>

#include "base/game_mode.h"

// Names one level: its number (from 1) and mode. Records are shared by reference; the catalogue links
// each to the level that follows it in its mode.
struct LevelData {
    LevelData(int32_t levelNumber, GameMode levelMode) : level(levelNumber), mode(levelMode) {}

    int32_t level;
    GameMode mode;
    // The following level of the catalogue list; null after the last and outside the catalogue.
    std::shared_ptr<LevelData> next;

    // Same level and mode; `next` plays no part.
    bool Equals(const LevelData& other) const { return level == other.level && mode == other.mode; }
    bool operator==(const LevelData& other) const { return Equals(other); }
};

using LevelDataPtr = std::shared_ptr<LevelData>;
