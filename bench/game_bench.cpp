#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "flow/controller.h"
#include "flow/game_controller.h"
#include "level/hints/hint.h"
#include "level/level_map.h"
#include "level/objects/swipe_slicer.h"
#include "localisation/language_manager.h"
#include "platform/core/data_folder.h"
#include "platform/core/json_file.h"
#include "platform/engine/game.h"
#include "platform/render/sdl_render_device.h"
#include "platform/scene/stepwise_scene_load.h"
#include "shell/game_renderer.h"
#include "shell/game_scene.h"
#include "shell/loading_scene.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr PixelSize SCREEN{540, 960};
const GameMode CHAPTER_ONE_MODES[] = {GameMode::MoveTheBox, GameMode::CollectAllStar,
                                      GameMode::DestroyTheShapes};

int CountNodes(const nlohmann::json& node) {
    int count = 1;
    if (const auto children = node.find("children"); children != node.end()) {
        for (const auto& child : *children) {
            count += CountNodes(child);
        }
    }
    return count;
}

// The first-chapter level with the most nodes in its file.
std::pair<GameMode, int> BusiestLevel() {
    std::pair<GameMode, int> busiest{GameMode::MoveTheBox, 1};
    int most = 0;
    for (GameMode mode : CHAPTER_ONE_MODES) {
        for (int level = 1; level <= 16; ++level) {
            const auto file =
                DataFolder() / "levels" / std::string(ToString(mode)) / (std::to_string(level) + ".json");
            if (const int nodes = CountNodes(ReadJsonFile(file)); nodes > most) {
                most = nodes;
                busiest = {mode, level};
            }
        }
    }
    return busiest;
}

// Cuts along the first segment of the hint of the level in play.
void CutFirstHint() {
    LevelMap* map =
        GameController::Instance != nullptr ? GameController::Instance->SelectedLevelMap() : nullptr;
    if (map == nullptr || !map->hint || SwipeSlicer::Instance == nullptr) {
        return;
    }
    const auto solution = map->hint->Solution();
    if (!solution.empty()) {
        SwipeSlicer::Instance->Slice(solution.front().first, solution.front().second);
    }
}

void Frames(Game& game, int count) {
    for (int i = 0; i < count; ++i) {
        game.Step(FRAME);
    }
}

struct PlayedGame {
    Game game{Game::Settings{.profilePath = {}, .seed = 1, .captureLog = true}};
    LanguageManager language;
    GameScene scene = GameScene::Build(game);
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(SCREEN);
    GameRenderer renderer{*device};

    void Start(GameMode mode, int level) {
        Frames(game, 40);
        Controller::Instance->ActiveGame(Controller::LevelRecord(mode, level));
        Frames(game, 40);
    }
};

// One frame of the busiest first-chapter level while its pieces fall: update, then drawing on the software
// renderer at the window's size.
void BM_BusiestLevelFrame(benchmark::State& state) {
    PlayedGame played;
    const auto [mode, level] = BusiestLevel();
    played.Start(mode, level);
    CutFirstHint();
    for (auto _ : state) {
        played.game.Step(FRAME);
        played.renderer.Render(played.game);
        played.device->Present();
    }
    state.SetLabel(std::string(ToString(mode)) + " " + std::to_string(level));
}
BENCHMARK(BM_BusiestLevelFrame)->Unit(benchmark::kMillisecond);

// From nothing to the first frame on screen: the game and its profile, the painted pictures and the fonts,
// the loading screen built and drawn once.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Game game(Game::Settings{.profilePath = {}, .seed = 1, .captureLog = true});
        LanguageManager language;
        auto device = SdlRenderDevice::Offscreen(SCREEN);
        GameRenderer renderer(*device);
        LoadingScene::Build(game, [&game] {
            return std::make_unique<StepwiseSceneLoad>(std::vector<StepwiseSceneLoad::Step>{},
                                                       [&game] { GameScene::Build(game); });
        });
        game.Step(FRAME);
        renderer.Render(game);
        device->Present();
        benchmark::DoNotOptimize(device->ReadPixels());
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole program, from its start to the first loading-screen frame written as a picture, as a player's
// first frame would be drawn (the picture's encoding included).
void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    const TempDir dir;
    const std::filesystem::path script = dir.path() / "first-frame.txt";
    std::ofstream(script) << "screenshot " << (dir.path() / "first.png").string() << "\n";
    const std::string command = std::string(KERFEL_BINARY) + " --headless --loading-screen --profile '" +
                                (dir.path() / "profile.db").string() + "' --script '" + script.string() +
                                "' > /dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("the game did not draw its first frame");
            break;
        }
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// A minute of play drawn at 60 frames a second: every first-chapter level of the box mode solved by its hint
// in turn. Reports the process's peak resident memory.
void BM_MinuteSessionPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        PlayedGame played;
        played.Start(GameMode::MoveTheBox, 1);
        for (int frame = 0; frame < 60 * 60; ++frame) {
            if (frame % 240 == 0) {
                CutFirstHint();
            }
            if (frame % 240 == 200 && GameController::Instance != nullptr) {
                GameController::Instance->NextLevel();
            }
            played.game.Step(FRAME);
            played.renderer.Render(played.game);
            played.device->Present();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_MinuteSessionPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
