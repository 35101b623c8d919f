/*
 * Gives effect tests a repeatable game: fixed seed, captured log and constant frame step, with
 * helpers that create nodes and advance time.
 */
#pragma once

#include <string>

#include "platform/engine/game.h"

// A headless game stepped at 60 frames per second, for effects built in code.
struct EffectWorld {
    static constexpr double FRAME = 1.0 / 60.0;

    Game game;

    explicit EffectWorld(const std::string& profilePath = "")
        : game(Game::Settings{.profilePath = profilePath, .seed = 7, .captureLog = true}) {}

    Scene& scene() { return game.scene(); }
    Node& Make(const std::string& name, Node* parent = nullptr) { return scene().CreateNode(name, parent); }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            game.Step(FRAME);
        }
    }
    // Rounds to the nearest whole frame: 0.25 seconds is 15 frames, and 0.07 seconds (4.2 frames)
    // is 4.
    void Run(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
};
