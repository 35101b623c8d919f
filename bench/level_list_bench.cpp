#include <benchmark/benchmark.h>

#include "base/data_loader.h"
#include "interface/interface_kit.h"
#include "menu/level_button_manager.h"
#include "menu/level_list_builder.h"
#include "menu/mode_button.h"
#include "platform/engine/game.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_input.h"

namespace {

// The level list on its own canvas, pooled once, with a MoveTheBox card whose first chapters are played.
struct LevelList {
    Game game{Game::Settings{.profilePath = "", .seed = 1, .captureLog = true}};
    LevelButtonManager* levels = nullptr;
    ModeButton* card = nullptr;

    LevelList() {
        Scene& scene = game.scene();
        Node& interface = scene.CreateNode("Interface");
        interface.AddComponent<Canvas>();
        interface.AddComponent<UIInput>();
        const InterfaceKit kit(scene);
        levels = &LevelListBuilder::Build(kit, kit.Cover(interface, "Content"));
        Node& services = scene.CreateNode("Services");
        card = &services.AddComponent<ModeButton>();
        card->mode = GameMode::MoveTheBox;
        card->data = services.AddComponent<DataLoader>().Load()[0];
        card->isLocked = false;
        card->currentLevel = card->data.Get(40);
        levels->Active();
        levels->Init();
    }
};

// Goal: at most 2 ms, so opening a mode's list or switching modes never drops a frame.
void SetUpMoveTheBoxList(benchmark::State& state) {
    LevelList list;
    for (auto _ : state) {
        list.levels->SetUp(*list.card);
        benchmark::DoNotOptimize(list.levels->currentModeButtons.data());
    }
    state.SetLabel("goal <= 2 ms");
}
BENCHMARK(SetUpMoveTheBoxList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
