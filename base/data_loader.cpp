/*
 * Builds the level lists for every mode once, from the totals in GameTables, on Awake or an
 * earlier Load.
 */
#include "base/data_loader.h"

#include "base/game_tables.h"

void DataLoader::Awake() {
    SingletonComponent::Awake();
    Load();
}

const std::vector<Data>& DataLoader::Load() {
    // A filled list marks the build as done; running it again would append each level twice.
    if (!loadedData.empty()) {
        return loadedData;
    }
    loadedData.resize(GameTables::TOTAL_MODE);
    for (int mode = 0; mode < GameTables::TOTAL_MODE; ++mode) {
        const auto gameMode = static_cast<GameMode>(mode);
        Data& list = loadedData[static_cast<size_t>(mode)];
        for (int level = 1; level <= GameTables::GetTotalLevel(gameMode); ++level) {
            list.Add(std::make_shared<LevelData>(level, gameMode));
        }
    }
    return loadedData;
}
