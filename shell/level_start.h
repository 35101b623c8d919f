#pragma once

#include <optional>
#include <string>

#include "base/level_data.h"

// A level named on the command line ("MoveTheBox:3"). It is started once the game scene has been up long
// enough for the start-up to have chosen between the menu and the first level, so the named level is the
// one in play, in the window as in a headless run.
class LevelStart {
public:
    static constexpr double START_UP_SECONDS = 0.6;

    // Reads "MODE:N"; throws std::invalid_argument naming what is wrong.
    static LevelData Parse(const std::string& text);
    // Why the game cannot start level `level` of the mode named `mode`; nothing when it can.
    static std::optional<std::string> Problem(const std::string& mode, int level);

    explicit LevelStart(std::optional<LevelData> level) : level_(std::move(level)) {}

    // A frame of `seconds` has passed; starts the level when its time has come.
    void Step(double seconds);
    bool IsPending() const { return level_.has_value(); }

private:
    std::optional<LevelData> level_;
    double upSeconds_ = 0.0;
};
