#include <benchmark/benchmark.h>

#include <memory>

#include "localisation/language_manager.h"
#include "platform/engine/game.h"
#include "platform/render/sdl_render_device.h"
#include "platform/time/date_time.h"
#include "profile/pref_info.h"
#include "shell/game_renderer.h"
#include "shell/game_scene.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr PixelSize SCREEN{540, 960};

// A returning player in the menu: the mode list with its bars, drawn on the software renderer at the
// window's size.
struct MenuGame {
    Game game{Game::Settings{.profilePath = {}, .seed = 1, .captureLog = true}};
    LanguageManager language;
    GameScene scene;
    std::unique_ptr<SdlRenderDevice> device = SdlRenderDevice::Offscreen(SCREEN);
    GameRenderer renderer{*device};

    MenuGame() {
        PrefInfo::SetTotalUnlockedLevel(24, GameMode::MoveTheBox);
        PrefInfo::SetLastTimePlay(DateTime::Now());
        scene = GameScene::Build(game);
        for (int frame = 0; frame < 90; ++frame) {
            game.Step(FRAME);
        }
    }
};

// One frame of the menu: update, then drawing.
void BM_MenuFrame(benchmark::State& state) {
    MenuGame menu;
    for (auto _ : state) {
        menu.game.Step(FRAME);
        menu.renderer.Render(menu.game);
        menu.device->Present();
    }
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
