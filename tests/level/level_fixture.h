#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/i_on_level_finished.h"
#include "hud/game_ui.h"
#include "level/level_generator.h"
#include "level/level_map.h"
#include "platform/engine/game.h"

// Hears wins the way the in-game flow does: records the stars and marks the win as scored.
class FinishListener : public ComponentBase<FinishListener>, public IOnLevelFinished {
public:
    std::vector<int> stars;
    void OnFinished(LevelMap& levelMap, int totalStar, bool) override {
        stars.push_back(totalStar);
        levelMap.isChecked = true;
    }
};

// Keeps every goal line the rules show, as "current/target".
class RecordingGameUI : public ComponentBase<RecordingGameUI, GameUI> {
public:
    std::vector<std::string> lines;
    void UpdateTarget(int, int, int currentTarget, int target, BlockType, bool, GameMode) override {
        lines.push_back(std::to_string(currentTarget) + "/" + std::to_string(target));
    }
};

// A headless game with a level generator reading the test fixtures.
struct LevelFixture {
    static constexpr double FRAME = 1.0 / 60.0;

    Game game{Game::Settings{.profilePath = "", .seed = 7, .captureLog = true}};
    Node& root = game.scene().CreateNode("Game");
    LevelGenerator& generator = root.AddComponent<LevelGenerator>();
    FinishListener& listener = root.AddComponent<FinishListener>();
    RecordingGameUI& ui = root.AddComponent<RecordingGameUI>();

    LevelFixture() { generator.levelFolder = std::string(KERFEL_TEST_FIXTURES) + "/levels"; }

    LevelMap& Start(GameMode mode, int level) {
        generator.SetUp(&listener, std::make_shared<LevelData>(level, mode));
        return *generator.selectedLevelMap;
    }

    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    }
};
