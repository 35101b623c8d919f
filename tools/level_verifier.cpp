#include "tools/level_verifier.h"

#include <algorithm>
#include <optional>

#include "base/game_mode.h"
#include "flow/controller.h"
#include "flow/game_controller.h"
#include "level/level_map.h"
#include "platform/engine/game.h"
#include "shell/game_scene.h"
#include "tools/level_check_tool.h"
#include "tools/player_hand.h"

namespace fs = std::filesystem;

namespace {

// Long enough for the start-up to decide between the menu and the first level, as a player waits for the
// game to come up before picking a level.
constexpr double START_UP_SECONDS = 0.6;

std::optional<int> LevelNumber(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (stem.empty() || stem.size() > 6 ||
        !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(stem);
}

std::string LastError(const Log& log) {
    const auto& lines = log.Lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->level == Log::Level::Error) {
            return line->text;
        }
    }
    return "the level generator could not set the level up";
}

}  // namespace

LevelVerdict LevelVerifier::Verify(const fs::path& file, double pause) {
    LevelVerdict verdict;
    const fs::path levelFolder = file.parent_path().parent_path();
    const std::optional<GameMode> mode = ParseGameMode(file.parent_path().filename().string());
    const std::optional<int> number = LevelNumber(file);
    if (!mode || !number || *number < 1) {
        verdict.loadError = "not named <Mode>/<n>.json after a game mode and a level number";
        return verdict;
    }
    if (*number > Controller::GetTotalLevel(*mode)) {
        verdict.loadError =
            "the game has no level " + std::to_string(*number) + " in mode " + std::string(ToString(*mode));
        return verdict;
    }
    // The generator logs a bad file in one line; the check names every problem.
    if (const auto problems = LevelCheckTool::Problems(file, levelFolder.parent_path() / "prefabs");
        !problems.empty()) {
        verdict.loadError = problems.front();
        for (size_t i = 1; i < problems.size(); ++i) {
            verdict.loadError += "; " + problems[i];
        }
        return verdict;
    }

    Game game(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
    const GameScene scene = GameScene::Build(game, levelFolder);
    PlayerHand hand(game);
    hand.Wait(START_UP_SECONDS);
    scene.controller->ActiveGame(Controller::LevelRecord(*mode, *number));
    const LevelMap* map = PlayerHand::LevelInPlay();
    const LevelData& started = *scene.flow->selectedLevelData;
    if (started.mode != *mode || started.level != *number || !scene.flow->isLevelAvailable || map == nullptr) {
        verdict.loadError = LastError(game.log());
        return verdict;
    }
    verdict.par = map->totalPossibleSlice;
    const double start = game.clock().realtimeSinceStartup();
    hand.FollowHint(pause);
    verdict.won = PlayerHand::LevelWon() || hand.Wait(WIN_WINDOW, PlayerHand::LevelWon);
    verdict.cutsUsed = map->currentTotalSlice;
    verdict.secondsToWin = verdict.won ? game.clock().realtimeSinceStartup() - start : 0.0;
    return verdict;
}
