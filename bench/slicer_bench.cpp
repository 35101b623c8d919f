#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/geometry/convex_decomposition.h"
#include "platform/slicer/polygon_splitter.h"

namespace {

Polygon Ring(int corners, float radius, float innerRadius, Vec2 centre) {
    std::vector<Vec2> points;
    for (int i = 0; i < corners; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        const float r = i % 2 == 0 ? radius : innerRadius;
        points.push_back(centre + Vec2{r * std::cos(angle), r * std::sin(angle)});
    }
    return Polygon(std::move(points));
}

// Goal: cutting one 8-corner block takes at most 20 µs.
void CutOneEightCornerBlock(benchmark::State& state) {
    const Polygon block = Ring(8, 0.8f, 0.8f, {0, 0});
    const PolygonSplitter splitter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitter.Split(block, {-2.0f, -0.3f}, {2.0f, 0.4f}));
    }
    state.SetLabel("goal <= 20 us");
}
BENCHMARK(CutOneEightCornerBlock)->Unit(benchmark::kMicrosecond);

// Goal: one swipe through 30 blocks takes at most 0.5 ms. The blocks climb a staircase along
// the swipe, so every one of them is cut: the worst case of a level.
void CutThirtyBlocksWithOneSegment(benchmark::State& state) {
    std::vector<Polygon> blocks;
    for (int i = 0; i < 30; ++i) {
        const float step = static_cast<float>(i);
        const Vec2 centre{step * 1.1f, step * 0.4f + (i % 2 == 0 ? 0.15f : -0.15f)};
        blocks.push_back(i % 3 == 0 ? Ring(8, 0.5f, 0.5f, centre)
                                    : Ring(4 + 2 * (i % 3), 0.55f, 0.35f, centre));
    }
    const PolygonSplitter splitter;
    for (auto _ : state) {
        for (const Polygon& block : blocks) {
            benchmark::DoNotOptimize(splitter.Split(block, {-1.0f, -0.3f}, {33.0f, 12.0f}));
        }
    }
    state.SetLabel("goal <= 0.5 ms");
}
BENCHMARK(CutThirtyBlocksWithOneSegment)->Unit(benchmark::kMicrosecond);

// Goal: decomposing a 20-corner concave outline into Box2D parts takes at most 50 µs, so a cut
// that leaves concave pieces still fits well inside a frame.
void DecomposeTwentyCornerConcaveOutline(benchmark::State& state) {
    const Polygon star = Ring(20, 1.5f, 0.8f, {0, 0});
    const ConvexDecomposition decomposition;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decomposition.Decompose(star));
    }
    state.SetLabel("goal <= 50 us");
}
BENCHMARK(DecomposeTwentyCornerConcaveOutline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
