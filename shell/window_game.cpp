/*
 * Sets up the window, services and loading screen, then runs the frame loop until the player or
 * the game asks to quit. A turn of the loop takes input, steps the game by the measured wall time,
 * steps the pending level start, draws and waits. The loading screen is given a factory for the
 * load, which makes one step per sound effect and builds the game scene at the end.
 */
#include "shell/window_game.h"

#include <chrono>
#include <memory>
#include <thread>

#include "audio_fx/sound_library_builder.h"
#include "audio_fx/sound_manager.h"
#include "localisation/language_manager.h"
#include "platform/audio/sdl_mixer_audio_device.h"
#include "platform/engine/game.h"
#include "platform/input/sdl_event_pump.h"
#include "platform/render/window.h"
#include "platform/scene/stepwise_scene_load.h"
#include "platform/sdk/social_sdk.h"
#include "shell/game_renderer.h"
#include "shell/game_scene.h"
#include "shell/level_start.h"
#include "shell/loading_scene.h"

namespace {

using WallClock = std::chrono::steady_clock;

// The load the loading screen waits for: every sound effect synthesized, one a frame (the long menu themes
// go on rendering on worker threads), then the game scene built and handed the sounds.
std::unique_ptr<SceneLoadOperation> MakeGameLoad(Game& game) {
    // Shared, because the steps, the final callback and the sound manager hold on to these beyond
    // this function.
    auto library = std::make_shared<SoundLibrary>();
    auto builder = std::make_shared<SoundLibraryBuilder>(game.audio(), library);
    std::vector<StepwiseSceneLoad::Step> steps;
    for (int clip = 0; clip < static_cast<int>(SFX_COUNT); ++clip) {
        steps.push_back({"sound " + std::to_string(clip), [builder] { builder->BuildNext(); }});
    }
    return std::make_unique<StepwiseSceneLoad>(std::move(steps), [&game, library, builder] {
        GameScene::Build(game);
        // The sound manager is looked for only after the scene is built, and the load still
        // finishes when there is none.
        if (SoundManager::Instance != nullptr) {
            SoundManager::Instance->library = library;
            SoundManager::Instance->loading = builder;
        }
    });
}

}  // namespace

int WindowGame::Run(const Options& options) {
    // Declared before the game and the renderer so that it is destroyed after them; the renderer
    // is built on its device.
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(Window::Settings{});
    } catch (const std::exception& error) {
        err_ << "kerfel: " << error.what() << "\n";
        return 1;
    }
    SocialSdk social;
    social.deferredAppLink = options.deepLink;
    Game game(Game::Settings{.profilePath = options.profilePath, .seed = options.seed, .captureLog = false});
    // If no mixer opens, the game keeps the audio it already has and runs on.
    if (auto mixer = SdlMixerAudioDevice::Open()) {
        game.SetAudio(std::move(mixer));
    }
    LanguageManager language;
    GameRenderer renderer(window->device());
    LoadingScene::Build(game, [&game] { return MakeGameLoad(game); });
    LevelStart levelStart(options.level);

    SdlEventPump pump(game.pointer(), game.backKey());
    const SdlEventPump::PixelMapping mapping{
        [&renderer](Vec2 pixel) { return renderer.PixelToWorld(pixel); },
        [&renderer](Vec2 pixel) { return renderer.PixelToCanvas(pixel); }};
    // Taken right before the loop, so the set-up time isn't counted in the first frame.
    WallClock::time_point last = WallClock::now();
    for (;;) {
        const SdlEventPump::Requests requests = pump.Pump(mapping);
        if (requests.quit || game.quitRequested()) {
            break;
        }
        if (requests.toggleFullscreen) {
            window->ToggleFullscreen();
        }
        if (requests.focusChanged) {
            game.SetFocus(requests.focused);
        }
        const WallClock::time_point now = WallClock::now();
        const double frameSeconds = std::chrono::duration<double>(now - last).count();
        game.Step(frameSeconds);
        levelStart.Step(frameSeconds);
        last = now;
        renderer.Render(game);
        window->device().Present();
        // Without a display that waits for its refresh, hold the pace ourselves.
        const auto frameEnd = now + std::chrono::duration_cast<WallClock::duration>(
                                        std::chrono::duration<double>(TARGET_FRAME_SECONDS));
        // The target counts from the time taken before the step: after 5 ms of work this waits
        // about 11.7 ms, and after 20 ms it returns at once.
        std::this_thread::sleep_until(frameEnd);
    }
    return 0;
}
