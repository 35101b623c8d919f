#pragma once

#include <filesystem>
#include <string>

#include "base/game_mode.h"
#include "platform/core/vec2.h"
#include "platform/engine/game.h"
#include "platform/log/log.h"
#include "shell/game_scene.h"
#include "tools/player_hand.h"

class LevelMap;

// One fresh headless game on a fresh profile, the game scene built on the level file's folder and the level
// started as the level list starts it, for the verifier to play or to watch.
class LevelSession {
public:
    // Long enough for the start-up to decide between the menu and the first level, as a player waits for
    // the game to come up before picking a level.
    static constexpr double START_UP_SECONDS = 0.6;

    // The last error the game logged, as the reason a level could not be started.
    static std::string LastError(const Log& log);

    LevelSession(const std::filesystem::path& file, GameMode mode, int number);

    // Why the level could not be started; empty when it was.
    const std::string& error() const { return error_; }
    LevelMap& map() const { return *map_; }
    PlayerHand& hand() { return hand_; }
    double Now() { return game_.clock().realtimeSinceStartup(); }

    // Follows the hint after `pause` seconds before each cut, both ends of every cut moved by `nudge`, and
    // waits for the flow's verdict: true when the level is won.
    bool PlayHint(double pause, Vec2 nudge = {});

private:
    Game game_;
    GameScene scene_;
    PlayerHand hand_;
    LevelMap* map_ = nullptr;
    std::string error_;
};
