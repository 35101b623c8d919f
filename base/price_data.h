#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "base/game_mode.h"

// Coin prices of opening a chapter before it is reached, per mode, rising gently chapter by chapter.
// Read from data/prices.json.
class PriceData {
public:
    // Reads the table; throws std::runtime_error naming the file and the entry when it is malformed.
    static PriceData Load(const std::filesystem::path& file);
    // The table of the data folder, read once per thread; every chapter at the default price (and one
    // error line in the log) when the file cannot be read.
    static const PriceData& Current();

    // The price of chapter `chapter` (counted from 0) of `mode`; chapters past a mode's list cost its last
    // entry, a mode without a list the default price.
    int GetPrice(int chapter, GameMode mode) const;

    int defaultPrice = 300;
    std::map<GameMode, std::vector<int>> chapterPrices;
};
