#include "tools/level_verifier.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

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

// Why the file cannot be a level of the game, or nothing. The generator logs a bad file in one line; the
// check names every problem.
std::optional<std::string> FileProblem(const fs::path& file, std::optional<GameMode> mode,
                                       std::optional<int> number) {
    if (!mode || !number || *number < 1) {
        return "not named <Mode>/<n>.json after a game mode and a level number";
    }
    if (*number > Controller::GetTotalLevel(*mode)) {
        return "the game has no level " + std::to_string(*number) + " in mode " +
               std::string(ToString(*mode));
    }
    const auto problems =
        LevelCheckTool::Problems(file, file.parent_path().parent_path().parent_path() / "prefabs");
    if (problems.empty()) {
        return std::nullopt;
    }
    std::string joined = problems.front();
    for (size_t i = 1; i < problems.size(); ++i) {
        joined += "; " + problems[i];
    }
    return joined;
}

}  // namespace

LevelVerdict LevelVerifier::Verify(const fs::path& file, double pause) {
    LevelVerdict verdict;
    const std::optional<GameMode> mode = ParseGameMode(file.parent_path().filename().string());
    const std::optional<int> number = LevelNumber(file);
    if (std::optional<std::string> problem = FileProblem(file, mode, number)) {
        verdict.loadError = std::move(*problem);
        return verdict;
    }

    Game game(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
    const GameScene scene = GameScene::Build(game, file.parent_path().parent_path());
    PlayerHand hand(game);
    hand.Wait(START_UP_SECONDS);
    scene.controller->ActiveGame(Controller::LevelRecord(*mode, *number));
    const LevelData& started = *scene.flow->selectedLevelData;
    if (started.mode != *mode || started.level != *number) {
        verdict.loadError = "the game does not start this level";
        return verdict;
    }
    const LevelMap* map = PlayerHand::LevelInPlay();
    if (!scene.flow->isLevelAvailable || map == nullptr) {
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
