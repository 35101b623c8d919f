#include <benchmark/benchmark.h>

#include "content/sounds/clip_library.h"

namespace {

// Goal: every effect renders in under 200 ms in all, so the game can make them at start-up.
void RenderAllEffects(benchmark::State& state) {
    for (auto _ : state) {
        for (int id = 0; id < ClipLibrary::COUNT; ++id) {
            if (!ClipLibrary::IsLoop(id)) {
                benchmark::DoNotOptimize(ClipLibrary::Render(id));
            }
        }
    }
    state.SetLabel("goal <= 200 ms");
}
BENCHMARK(RenderAllEffects)->Unit(benchmark::kMillisecond);

// Goal: one menu theme renders in under 500 ms, short enough to do before the menu shows.
void RenderOneTheme(benchmark::State& state) {
    const int theme = *ClipLibrary::Find("theme");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClipLibrary::Render(theme));
    }
    state.SetLabel("goal <= 500 ms");
}
BENCHMARK(RenderOneTheme)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
