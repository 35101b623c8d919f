#pragma once

#include <cstdint>

#include "platform/engine/game.h"
#include "platform/render/particle_system.h"

// A headless game with one particle system that waits to be played: no emission over time, a
// circle shape, particles that live one second.
struct ParticleFixture {
    static constexpr double FRAME = 1.0 / 60.0;

    Game game;
    Node& node;
    ParticleSystem& system;

    explicit ParticleFixture(uint64_t seed = 7)
        : game(Game::Settings{.profilePath = "", .seed = seed, .captureLog = true}),
          node(game.scene().CreateNode("Effect")),
          system(node.AddComponent<ParticleSystem>()) {
        system.main.playOnAwake = false;
        system.main.startLifetime = 1.0f;
        system.emission.rateOverTime = 0.0f;
        system.shape.shapeType = ParticleShapeType::Circle;
    }

    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME + 0.5); ++frame) {
            game.Step(FRAME);
        }
    }

    void Burst(int count) { system.emission.bursts = {ParticleBurst(0.0f, count)}; }
};
