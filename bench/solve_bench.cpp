#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tools/level_solver.h"

namespace fs = std::filesystem;

namespace {

// Two red planks on ledges side by side, par 2: each needs a cut of its own.
const fs::path TWO_PLANKS =
    fs::path(__FILE__).parent_path().parent_path() / "tests/fixtures/levels/DestroyTheShapes/51.json";

// The whole search of a par-2 level to depth 2, as `kerfel levels solve --threads 2` runs it.
void SolveParTwoLevel(benchmark::State& state) {
    size_t candidates = 0;
    for (auto _ : state) {
        const SolveResult result =
            LevelSolver::Solve(TWO_PLANKS, {.depth = 2,
                                            .threads = static_cast<unsigned>(state.range(0)),
                                            .samePlace = CutCandidates::SAME_PLACE,
                                            .progress = {}});
        candidates = result.candidates;
        benchmark::DoNotOptimize(result.solution.size());
    }
    state.SetLabel(std::to_string(candidates) + " candidate cuts, " + std::to_string(state.range(0)) +
                   " threads");
}
BENCHMARK(SolveParTwoLevel)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
