#include "base/data_loader.h"

#include "flow/controller.h"

void DataLoader::Awake() {
    Instance = this;
    Load();
}

void DataLoader::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

const std::vector<Data>& DataLoader::Load() {
    if (!loadedData.empty()) {
        return loadedData;
    }
    loadedData.resize(Controller::TOTAL_MODE);
    for (int mode = 0; mode < Controller::TOTAL_MODE; ++mode) {
        const auto gameMode = static_cast<GameMode>(mode);
        Data& list = loadedData[static_cast<size_t>(mode)];
        for (int level = 1; level <= Controller::GetTotalLevel(gameMode); ++level) {
            list.Add(std::make_shared<LevelData>(level, gameMode));
        }
    }
    return loadedData;
}
