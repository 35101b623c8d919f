/*
 * Times one 60 Hz frame of a scene full of particles, once drawn as billboards and once as
 * streaks. Fill creates the systems inside the caller's Game and returns plain pointers to them,
 * so the game must outlive the list. SimulateAndDraw then steps the game, empties the shared draw
 * list and lets each system draw into it. The two benchmarks differ only in the render mode they
 * pass down.
 */
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "content/particle_presets.h"
#include "platform/engine/game.h"
#include "platform/render/draw_list.h"
#include "platform/render/particle_system.h"

namespace {

constexpr int SYSTEMS = 20;
constexpr int PARTICLES_PER_SYSTEM = 250;
constexpr double FRAME = 1.0 / 60.0;

// Every picture in one atlas texture, as the game's sprite source gives them.
class OneAtlas : public SpriteSource {
public:
    // The name is ignored, so each lookup gives the same frame. The pointer stays good for as long
    // as this object lives.
    const SpriteFrame* Find(std::string_view) const override { return &frame_; }

private:
    SpriteFrame frame_{1, {0.0f, 0.0f}, {0.25f, 0.25f}, {32, 32}};
};

// Twenty streams that each hold 250 live particles: born 250 a second, living a second.
std::vector<ParticleSystem*> Fill(Game& game, ParticleRenderMode mode) {
    std::vector<ParticleSystem*> systems;
    for (int index = 0; index < SYSTEMS; ++index) {
        Node& node = game.scene().CreateNode("Effect");
        // A grid five wide and four high, 2 units apart: index 7 lands at (4, 2).
        node.transform().SetPosition(
            {static_cast<float>(index % 5) * 2.0f, static_cast<float>(index / 5) * 2.0f});
        ParticleSystem& system = ParticlePresets::FingerSparkle(node.AddComponent<ParticleSystem>());
        system.main.startLifetime = 1.0f;
        system.main.maxParticles = PARTICLES_PER_SYSTEM;
        system.main.gravityModifier = 0.3f;
        system.main.drag = 0.5f;
        system.emission.rateOverTime = static_cast<float>(PARTICLES_PER_SYSTEM);
        system.colorOverLifetime.enabled = true;
        system.sizeOverLifetime.enabled = true;
        system.renderer.renderMode = mode;
        system.Play();
        // Half a second longer than a particle lives, so timing does not start while the systems
        // are still filling up from empty.
        system.Simulate(1.5f);
        systems.push_back(&system);
    }
    return systems;
}

// One frame of 5,000 particles: the game step moves them all, then every system draws.
void SimulateAndDraw(benchmark::State& state, ParticleRenderMode mode) {
    Game game(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
    const std::vector<ParticleSystem*> systems = Fill(game, mode);
    OneAtlas sprites;
    DrawList list;
    for (auto _ : state) {
        game.Step(FRAME);
        // Otherwise the vertices of earlier frames would pile up and each iteration would cost
        // more than the last.
        list.Clear();
        DrawContext context{list, sprites};
        for (const ParticleSystem* system : systems) {
            system->Draw(context);
        }
        benchmark::DoNotOptimize(list.vertices().data());
    }
    // Counted once after timing; a figure well below 5,000 means the run measured less work than
    // intended.
    int live = 0;
    for (const ParticleSystem* system : systems) {
        live += system->particleCount();
    }
    state.counters["particles"] = live;
}

void BM_ParticlesBillboards(benchmark::State& state) {
    SimulateAndDraw(state, ParticleRenderMode::Billboard);
}
void BM_ParticlesStreaks(benchmark::State& state) {
    SimulateAndDraw(state, ParticleRenderMode::Stretched);
}

}  // namespace

BENCHMARK(BM_ParticlesBillboards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParticlesStreaks)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
