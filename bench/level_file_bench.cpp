#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/engine/game.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/load_error.h"
#include "platform/scene/node_loader.h"
#include "platform/scene/scene.h"
#include "tests/support/temp_dir.h"

namespace {

// A level file whose root has `count` children, each a named, placed node.
std::string SiblingsFile(TempDir& dir, int count) {
    std::string text = R"({"name": "Wide", "children": [)";
    for (int i = 0; i < count; ++i) {
        text += std::string(i == 0 ? "" : ", ") + R"({"name": "N", "position": [1, 2]})";
    }
    text += "]}";
    const std::string file = dir.File("wide.json");
    TempDir::Write(file, text);
    return file;
}

// Goal: loading grows linearly with the number of nodes (the reported complexity is O(N)); a file at the
// node limit loads in well under a tenth of a second.
void LoadSiblingNodes(benchmark::State& state) {
    TempDir dir;
    const std::string file = SiblingsFile(dir, static_cast<int>(state.range(0)));
    Game game(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
    NodeLoader loader(game.scene(), ComponentRegistry::Current(), dir.path());
    for (auto _ : state) {
        Node& root = loader.LoadFile(file);
        state.PauseTiming();
        game.scene().Destroy(root);
        game.Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.SetLabel("goal: O(N)");
}
BENCHMARK(LoadSiblingNodes)
    ->RangeMultiplier(3)
    ->Range(1000, 9000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Goal: a file of 1.2 million nodes, far over the limit, is refused in about a second (reading and parsing
// it is the whole cost), not after minutes.
void RefuseOversizedFile(benchmark::State& state) {
    TempDir dir;
    const std::string file = SiblingsFile(dir, 1200000);
    Game game(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
    NodeLoader loader(game.scene(), ComponentRegistry::Current(), dir.path());
    for (auto _ : state) {
        try {
            loader.LoadFile(file);
            throw std::logic_error("the oversized file was loaded");
        } catch (const LoadError&) {
        }
        state.PauseTiming();
        game.Step(1.0 / 60.0);
        state.ResumeTiming();
    }
    state.SetLabel("goal <= 2 s");
}
BENCHMARK(RefuseOversizedFile)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
