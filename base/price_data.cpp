/*
 * Reads chapter prices from JSON into a map from mode to price list and answers price lookups from
 * it. Load checks each entry as it goes and throws at the first bad one, so a table is either
 * complete or not returned. Current wraps Load and swaps a failure for a default table, whose
 * empty map sends each lookup to the default price.
 */
#include "base/price_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "platform/core/data_folder.h"
#include "platform/core/json_file.h"
#include "platform/log/log.h"

namespace {

int ReadPrice(const nlohmann::json& value, const std::string& where) {
    // The type is tested first, because get<int>() on a string or null would throw a library error
    // without `where` in it.
    if (!value.is_number_integer() || value.get<int>() < 0) {
        throw std::runtime_error(where + ": expected a whole number of coins, 0 or more");
    }
    return value.get<int>();
}

}  // namespace

PriceData PriceData::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    const nlohmann::json json = ReadJsonFile(file);
    PriceData table;
    // An absent "default" becomes a null value, which ReadPrice rejects, so the key is mandatory
    // in the file.
    table.defaultPrice = ReadPrice(json.value("default", nlohmann::json()), name + ": default");
    if (!json.contains("chapters") || !json["chapters"].is_object()) {
        throw std::runtime_error(name + ": chapters: missing");
    }
    for (const auto& [modeName, prices] : json["chapters"].items()) {
        const std::string where = name + ": chapters." + modeName;
        const auto mode = ParseGameMode(modeName);
        if (!mode) {
            throw std::runtime_error(where + ": not a game mode");
        }
        // GetPrice relies on this: an empty list would give its clamp an upper bound of -1 and
        // leave nothing to index.
        if (!prices.is_array() || prices.empty()) {
            throw std::runtime_error(where + ": expected a list of prices");
        }
        std::vector<int>& list = table.chapterPrices[*mode];
        for (size_t i = 0; i < prices.size(); ++i) {
            list.push_back(ReadPrice(prices[i], where + "[" + std::to_string(i) + "]"));
        }
    }
    return table;
}

const PriceData& PriceData::Current() {
    // The lambda runs on a thread's first call only. A failed read is kept too, so a file repaired
    // later is not picked up by that thread.
    static thread_local const PriceData table = [] {
        try {
            return Load(DataFolder() / "prices.json");
        } catch (const std::exception& error) {
            Log::Current().Error(std::string("Chapter prices not read, every chapter costs the default: ") +
                                 error.what());
            return PriceData();
        }
    }();
    return table;
}

int PriceData::GetPrice(int chapter, GameMode mode) const {
    const auto found = chapterPrices.find(mode);
    if (found == chapterPrices.end()) {
        return defaultPrice;
    }
    const std::vector<int>& prices = found->second;
    // With three prices, chapter 5 reads index 2 and chapter -1 reads index 0.
    const size_t index = static_cast<size_t>(std::clamp(chapter, 0, static_cast<int>(prices.size()) - 1));
    return prices[index];
}
