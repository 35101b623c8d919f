/*
 * Measures how fast the content levels run. One benchmark steps a game through ten seconds of each
 * level, the other hands the whole list of files to LevelVerifyTool. Both get that list from
 * ContentLevels. The simulation reads a level's mode and number from its path, so the folder
 * layout matters here.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/game_mode.h"
#include "level/level_generator.h"
#include "platform/core/data_folder.h"
#include "platform/engine/game.h"
#include "tools/level_verify_tool.h"

namespace fs = std::filesystem;

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Game time stepped per level: as long as a verification runs after the last cut.
constexpr double SECONDS_PER_LEVEL = 10.0;

// Takes .json files at any depth. A directory walk promises no order, so the paths are sorted to
// give every run the same sequence.
std::vector<fs::path> ContentLevels() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataFolder() / "levels")) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Goal: the headless game simulates the content levels at least 300 times faster than real time on one core.
void SimulateContentLevels(benchmark::State& state) {
    const std::vector<fs::path> files = ContentLevels();
    double gameSeconds = 0.0;
    for (auto _ : state) {
        for (const fs::path& file : files) {
            state.PauseTiming();
            auto game =
                std::make_unique<Game>(Game::Settings{.profilePath = "", .seed = 0, .captureLog = true});
            auto& generator = game->scene().CreateNode("Game").AddComponent<LevelGenerator>();
            // For levels/X/12.json the level folder is levels, the mode is parsed from X and the
            // number is 12. The mode is tested first, so a folder that names no mode never reaches
            // stoi or the dereference.
            generator.levelFolder = file.parent_path().parent_path();
            const auto mode = ParseGameMode(file.parent_path().filename().string());
            const bool ready = mode && generator.SetUp(nullptr, std::make_shared<LevelData>(
                                                                    std::stoi(file.stem().string()), *mode));
            state.ResumeTiming();
            // A level that fails to set up adds no game time. The timer is already running again
            // here, as the pause at the top of the next pass expects.
            if (!ready) {
                continue;
            }
            // This comes to 600 steps of a sixtieth of a second.
            for (int frame = 0; frame < static_cast<int>(SECONDS_PER_LEVEL / FRAME); ++frame) {
                game->Step(FRAME);
            }
            gameSeconds += SECONDS_PER_LEVEL;
            state.PauseTiming();
            game.reset();
            state.ResumeTiming();
        }
    }
    // kIsRate divides the sum by the measured time, so 3000 game seconds simulated in 10 seconds
    // show as 300.
    state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(files.size()) + " levels, goal >= 300x real time");
}
BENCHMARK(SimulateContentLevels)->Unit(benchmark::kMillisecond);

// The whole `kerfel levels verify` run over the content, on one thread and on every core.
void VerifyAllContentLevels(benchmark::State& state) {
    const std::vector<fs::path> files = ContentLevels();
    for (auto _ : state) {
        // The tool writes its report into strings, which keeps it out of the benchmark's own
        // output.
        std::ostringstream out;
        std::ostringstream err;
        LevelVerifyTool tool(out, err);
        benchmark::DoNotOptimize(tool.Verify(files, static_cast<unsigned>(state.range(0))));
    }
    state.SetLabel(
        std::to_string(files.size()) + " levels, " +
        (state.range(0) == 0 ? std::string("every core") : std::to_string(state.range(0)) + " thread"));
}
BENCHMARK(VerifyAllContentLevels)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
