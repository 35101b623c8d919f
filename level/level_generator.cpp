/*
 * Turns a request for a level into a map ready for play. SetUp switches off the previous map,
 * takes the template from the cache or reads and checks its file, and hands it the level with this
 * component as listener. When the map reports its end, OnFinished passes the result on to the
 * listener given to SetUp. Init must have run before a lookup, because it registers the component
 * types and makes the holder nodes that loaded templates hang under.
 */
#include "level/level_generator.h"

#include "base/game_tables.h"
#include "level/level_components.h"
#include "level/level_content_check.h"
#include "platform/core/data_folder.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/node_loader.h"
#include "platform/scene/scene.h"
#include "platform/store/preference_store.h"
#include "profile/pref_info.h"

void LevelGenerator::Awake() {
    if (levelFolder.empty()) {
        levelFolder = DataFolder() / "levels";
    }
}

void LevelGenerator::Init() {
    if (isInit) {
        return;
    }
    isInit = true;
    RegisterLevelComponents(ComponentRegistry::Current());
    // Holders already assigned are kept and only the missing ones are made: with 2 present,
    // creation starts at mode 2. The index in the list must equal the mode number.
    for (int mode = static_cast<int>(mapHolders.size()); mode < GameTables::TOTAL_MODE; ++mode) {
        mapHolders.emplace_back(
            &scene().CreateNode(std::string(ToString(static_cast<GameMode>(mode))), &node()));
    }
}

std::filesystem::path LevelGenerator::LevelFile(const std::filesystem::path& folder, const LevelData& level) {
    return folder / std::string(ToString(level.mode)) / (std::to_string(level.level) + ".json");
}

LevelMap* LevelGenerator::FindLevelMap(const LevelData& level) {
    const auto key = std::make_pair(level.mode, level.level);
    // An entry whose map has gone counts as absent, so the file is read again.
    if (const auto cached = levelMaps_.find(key); cached != levelMaps_.end() && cached->second) {
        return cached->second.Get();
    }
    const int mode = ToInt(level.mode);
    if (mode < 0 || mode >= static_cast<int>(mapHolders.size()) || !mapHolders[static_cast<size_t>(mode)]) {
        return nullptr;
    }
    const std::filesystem::path file = LevelFile(levelFolder, level);
    const std::string name = std::string(ToString(level.mode)) + " " + std::to_string(level.level);
    if (!std::filesystem::exists(file)) {
        Log::Current().Error("Level " + name + " is not available: no file " + file.string());
        return nullptr;
    }
    try {
        // Prefabs lie beside the level folder: for data/levels they are looked up in data/prefabs.
        NodeLoader loader(scene(), ComponentRegistry::Current(), levelFolder.parent_path() / "prefabs");
        Node& root = loader.LoadFile(file, mapHolders[static_cast<size_t>(mode)].Get(), true);
        auto* levelMap = root.GetComponent<LevelMap>();
        if (levelMap == nullptr) {
            scene().Destroy(root);
            Log::Current().Error("Level " + name + " is not available: " + file.string() +
                                 " has no level rule");
            return nullptr;
        }
        if (const std::vector<std::string> problems = LevelContentCheck::Problems(root); !problems.empty()) {
            // The tree already hangs under its holder, so a refused one is destroyed here. Nothing
            // is cached, and the next request reads the file again.
            scene().Destroy(root);
            Log::Current().Error("Level " + name + " is not available: " + file.string() + ": " +
                                 problems.front());
            return nullptr;
        }
        levelMaps_[key] = levelMap;
        return levelMap;
    } catch (const LoadError& error) {
        Log::Current().Error("Level " + name + " is not available: " + error.what());
        return nullptr;
    }
}

bool LevelGenerator::IsPlayable(const LevelData& level) {
    // Awake may not have run yet, so its default is applied here as well.
    if (levelFolder.empty()) {
        levelFolder = DataFolder() / "levels";
    }
    Init();
    return FindLevelMap(level) != nullptr;
}

bool LevelGenerator::SetUp(Component* listener, LevelDataPtr levelData) {
    Init();
    Clean();
    listenner = listener;
    selectedLeveLData = levelData;
    // Assigned even on failure, so a level that cannot be found leaves no earlier map selected.
    selectedLevelMap = levelData != nullptr ? FindLevelMap(*levelData) : nullptr;
    if (!selectedLevelMap) {
        return false;
    }
    selectedLevelMap->SetUp(levelData, this);
    if (selectedLevelMap->sliceLimit) {
        if (PreferenceStore::Current() != nullptr && PrefInfo::Get(PrefKeys::SLICE_LIMIT_TUTORIAL) == 0) {
            PrefInfo::Set(PrefKeys::SLICE_LIMIT_TUTORIAL, 1);
        }
    }
    return true;
}

void LevelGenerator::Clean() {
    if (selectedLevelMap) {
        selectedLevelMap->Deactive();
    }
}

void LevelGenerator::OnFinished(LevelMap& levelMap, int totalStar, bool) {
    if (auto* listener = dynamic_cast<IOnLevelFinished*>(listenner.Get())) {
        listener->OnFinished(levelMap, totalStar, false);
    }
}
