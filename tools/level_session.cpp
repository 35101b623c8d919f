/*
 * Starts a level in a fresh game and plays its hint to a verdict. The constructor records any
 * failure in `error_`, so callers check `error()` before using `map()`, which dereferences a
 * pointer that can still be null.
 */
#include "tools/level_session.h"

#include "flow/controller.h"
#include "flow/game_controller.h"
#include "tools/level_verifier.h"

// Searches from the newest line back, and falls back to a general reason when no error was logged.
std::string LevelSession::LastError(const Log& log) {
    const auto& lines = log.Lines();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->level == Log::Level::Error) {
            return line->text;
        }
    }
    return "the level generator could not set the level up";
}

LevelSession::LevelSession(const std::filesystem::path& file, GameMode mode, int number)
    : game_(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true}),
      scene_(GameScene::Build(game_, file.parent_path().parent_path())),
      hand_(game_) {
    hand_.Wait(START_UP_SECONDS);
    scene_.controller->ActiveGame(Controller::LevelRecord(mode, number));
    const LevelData& started = *scene_.flow->selectedLevelData;
    if (started.mode != mode || started.level != number) {
        error_ = "the game does not start this level";
    } else if (map_ = PlayerHand::LevelInPlay(); !scene_.flow->isLevelAvailable || map_ == nullptr) {
        error_ = LastError(game_.log());
    }
}

// A win during the last cut counts at once; otherwise the game runs on for at most `WIN_WINDOW`.
bool LevelSession::PlayHint(double pause, Vec2 nudge) {
    hand_.FollowHint(pause, nudge);
    return PlayerHand::LevelWon() || hand_.Wait(LevelVerifier::WIN_WINDOW, PlayerHand::LevelWon);
}
