#pragma once

#include <optional>

#include "base/game_mode.h"

// What a level start should open: a mode's first tutorial, the tutorial on blocks that cannot be cut,
// and whether the hint plays by itself.
struct TutorialPlan {
    std::optional<GameMode> modeTutorial;
    bool noCutBlockTutorial = false;
    bool showHint = false;

    bool operator==(const TutorialPlan&) const = default;
};
