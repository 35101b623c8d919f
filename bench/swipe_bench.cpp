/*
 * Times PolygonSlicer::CutAll on a row of octagons, either one or thirty. A cut changes the scene,
 * so each pass builds a fresh game with uncut blocks. Building the game and tearing it down happen
 * with the timer paused.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/engine/game.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/slicer/polygon_slicer.h"
#include "platform/slicer/sliceable_body.h"

namespace {

// An octagon of radius 0.6 m at `position`, as a cuttable body.
void AddOctagon(Scene& scene, Vec2 position) {
    Node& node = scene.CreateNode("Block");
    // The node is switched on again only when mass, outline and sliceable body are all in place.
    node.SetActive(false);
    node.transform().SetLocalPosition(position);
    node.AddComponent<Rigidbody2D>().SetMass(2.0f);
    Path2 outline;
    for (int i = 0; i < 8; ++i) {
        // One corner every 45 degrees, counter-clockwise from (0.6, 0); i = 2 gives a quarter turn
        // and the corner (0, 0.6).
        const float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
        outline.push_back({0.6f * std::cos(angle), 0.6f * std::sin(angle)});
    }
    node.AddComponent<PolygonCollider2D>().SetPaths({outline});
    node.AddComponent<SliceableBody>();
    node.SetActive(true);
}

// The whole cut as the swipe makes it: outlines split, piece bodies made, the cut bodies switched off.
void CutBodies(benchmark::State& state, int count) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(Game::Settings{.profilePath = "", .seed = 1, .captureLog = true});
        for (int i = 0; i < count; ++i) {
            AddOctagon(game->scene(), {static_cast<float>(i) * 1.5f, 0.0f});
        }
        PolygonSlicer slicer(game->scene());
        state.ResumeTiming();
        // The line runs from 1 m before the first centre to 1.5 m past the last, just above the
        // middle of every block. With 30 blocks the last centre is at 43.5 and the line ends at
        // 45.
        const auto results = slicer.CutAll({-1.0f, 0.05f}, {static_cast<float>(count) * 1.5f, 0.1f},
                                           PolygonSlicer::LayerBit(1), nullptr, nullptr);
        benchmark::DoNotOptimize(results.data());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

void CutOneOctagon(benchmark::State& state) {
    CutBodies(state, 1);
    state.SetLabel("goal <= 20 us");
}
BENCHMARK(CutOneOctagon)->Unit(benchmark::kMicrosecond);

void SwipeAcrossThirtyBlocks(benchmark::State& state) {
    CutBodies(state, 30);
    state.SetLabel("goal <= 0.5 ms");
}
BENCHMARK(SwipeAcrossThirtyBlocks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
