#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "level/level_generator.h"
#include "level/level_map.h"
#include "platform/engine/game.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr int BLOCKS = 36;

// A level whose content copied at each set-up has 40 nodes: "Map", its groups "Slice-able Objects" and
// "StarBox", the ground and 36 blocks in rows, every one cuttable, half of them coloured. "Goal", "Hint" and
// "Dynamic" stay with the level map and are not part of that copy.
nlohmann::json FortyNodeLevel() {
    nlohmann::json blocks = nlohmann::json::array();
    for (int i = 0; i < BLOCKS; ++i) {
        blocks.push_back(
            {{"prefab", "Block"},
             {"name", "Block " + std::to_string(i)},
             {"position", {static_cast<float>(i % 9) * 1.2f - 4.8f, 0.5f + static_cast<float>(i / 9)}},
             {"components", {{{"component", "Block"}, {"type", i % 2 == 0 ? "Red" : "Default"}}}}});
    }
    return {
        {"name", "Level_Move_1"},
        {"components", {{{"component", "LevelMap_Mode3"}, {"totalPossibleSlice", 3}, {"totalStarBox", 1}}}},
        {"children",
         {{{"name", "Map"},
           {"children",
            {{{"name", "Slice-able Objects"}, {"children", blocks}},
             {{"name", "StarBox"}},
             {{"name", "Ground"},
              {"tag", "Ground"},
              {"position", {0, -0.5}},
              {"components", {{{"component", "BoxCollider2D"}, {"size", {20, 1}}}}}},
             {{"name", "Goal"}},
             {{"name", "Hint"}},
             {{"name", "Dynamic"}}}}}}}};
}

nlohmann::json BlockPrefab() {
    return {{"name", "Block"},
            {"tag", "Block"},
            {"components",
             {{{"component", "Rigidbody2D"}, {"mass", 2}},
              {{"component", "BoxCollider2D"}, {"size", {1, 1}}},
              {{"component", "SliceableBody"}},
              {{"component", "OutlineRenderer"}, {"enabled", false}},
              {{"component", "Block"}}}}};
}

// A headless game whose level generator reads the forty-node level from a folder of its own.
struct LevelBench {
    TempDir dir;
    Game game{Game::Settings{.profilePath = "", .seed = 7, .captureLog = true}};
    LevelGenerator& generator = game.scene().CreateNode("Game").AddComponent<LevelGenerator>();
    LevelDataPtr level = std::make_shared<LevelData>(1, GameMode::MoveTheBox);

    LevelBench() {
        std::filesystem::create_directories(dir.path() / "levels" / "MoveTheBox");
        std::filesystem::create_directories(dir.path() / "prefabs");
        TempDir::Write(dir.File("levels/MoveTheBox/1.json"), FortyNodeLevel().dump());
        TempDir::Write(dir.File("prefabs/Block.json"), BlockPrefab().dump());
        generator.levelFolder = dir.path() / "levels";
    }

    LevelMap& SetUp() {
        if (!generator.SetUp(nullptr, level)) {
            throw std::runtime_error("the benchmark level does not load");
        }
        return *generator.selectedLevelMap;
    }

    // The copies a set-up or a snapshot replaced go at the end of a frame, as they do in play.
    void EndFrame(benchmark::State& state) {
        state.PauseTiming();
        game.Step(FRAME);
        state.ResumeTiming();
    }
};

// Goal: setting a level up (copying its template and theming the copy) takes at most 1 ms.
void SetUpFortyNodeLevel(benchmark::State& state) {
    LevelBench bench;
    bench.SetUp();
    for (auto _ : state) {
        benchmark::DoNotOptimize(&bench.SetUp());
        bench.EndFrame(state);
    }
    state.SetLabel("goal <= 1 ms");
}
BENCHMARK(SetUpFortyNodeLevel)->Unit(benchmark::kMicrosecond);

// Goal: the rewind snapshot taken at the first crossing of a swipe takes at most 1 ms, so the cut
// that follows it in the same frame still fits.
void SnapshotFortyNodeLevel(benchmark::State& state) {
    LevelBench bench;
    LevelMap& map = bench.SetUp();
    for (auto _ : state) {
        map.MakeClone();
        bench.EndFrame(state);
    }
    state.SetLabel("goal <= 1 ms");
}
BENCHMARK(SnapshotFortyNodeLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
