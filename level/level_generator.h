#pragma once

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "base/i_cleanable.h"
#include "base/i_on_level_finished.h"
#include "base/level_data.h"
#include "level/level_map.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

// Finds the template of a requested level and hands it the level to set up. Templates are read from
// the level folder (<folder>/<Mode>/<n>.json) the first time a level is asked for and kept, switched
// off, under one holder node per mode.
class LevelGenerator : public ComponentBase<LevelGenerator>, public IOnLevelFinished, public ICleanable {
public:
    std::vector<Ref<Node>> mapHolders;
    Ref<Component> listenner;
    Ref<LevelMap> selectedLevelMap;
    LevelDataPtr selectedLeveLData;
    bool isInit = false;
    std::filesystem::path levelFolder;

    void Awake() override;
    void Init();
    // Sets the level up for play; false (and a log line) when the level has no usable template.
    // `listener` must implement IOnLevelFinished.
    bool SetUp(Component* listener, LevelDataPtr levelData);
    void Clean() override;
    void OnFinished(LevelMap& levelMap, int totalStar, bool isSkipped) override;

    // The template of a level, read on first use; null when it is missing or broken (logged).
    LevelMap* FindLevelMap(const LevelData& level);
    // Whether the level's file exists and loads, so that the level can be offered to the player. Asked from
    // the menu too, while the game view (and with it this generator) has not yet woken.
    bool IsPlayable(const LevelData& level);
    static std::filesystem::path LevelFile(const std::filesystem::path& folder, const LevelData& level);

private:
    std::map<std::pair<GameMode, int>, Ref<LevelMap>> levelMaps_;
};
